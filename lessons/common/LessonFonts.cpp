// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/common/LessonFonts.h"

#include <QFontMetrics>

#include "controls/FormKit.h"

void prepareLessonFonts()
{
    for (const qreal points : { kTitlePointSize, kPromptPointSize, kSpeltWordPointSize, kBigLetterPointSize,
             kLetterWordPointSize, kSentencePointSize }) {
        QFont font(LabelStyle().family);
        font.setPointSizeF(points);
        QFontMetrics(font).height(); // the font is made when first measured
    }
}
