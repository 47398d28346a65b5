// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LessonPictures.h"

#include <QLatin1String>
#include <QString>

#include "content/Pictures.h"

// Requests the dialog background, the 104 letter faces (26 letters in four states) and the card
// back, ignoring the returned pictures because only the decoding matters here.
void prepareLessonPictures()
{
    resourcePicture(QStringLiteral("DIALOG"), QStringLiteral("WINDOW"));
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        for (const char* state : { "NORMAL", "HL", "PRESSED", "DISABLED" })
            facePicture(QStringLiteral("TILE_%1_%2").arg(QChar(letter), QLatin1String(state)));
    facePicture(QStringLiteral("CARD_BACK"));
}
