// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LessonPictures.h"

#include <QLatin1String>
#include <QString>

#include "content/Pictures.h"

void PrepareLessonPictures()
{
    ResourcePicture(QStringLiteral("DIALOG"), QStringLiteral("WINDOW"));
    const char* const states[] = { "NORMAL", "HL", "PRESSED", "DISABLED" };
    for (const char* state : states) // the skin of every lesson's Close button
        ResourcePicture(QStringLiteral("BITMAP"), QStringLiteral("BTN") + QLatin1String(state));
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        for (const char* state : states)
            FacePicture(QStringLiteral("TILE_%1_%2").arg(QChar(letter), QLatin1String(state)));
    FacePicture(QStringLiteral("CARD_BACK"));
}
