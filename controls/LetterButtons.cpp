// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LetterButtons.h"

#include <array>

#include "controls/FormKit.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"

namespace {
// Builds the 26 tiles in alphabetical order, with both rows reading their left edges from this one
// table in twips, so the columns line up.
constexpr std::array<int, 13> kColumnLefts { 405, 1110, 1830, 2520, 3210, 3930, 4635, 5340, 6045, 6750, 7455, 8160,
    8865 };
}

QVector<picbtn*> makeLetterButtons(QWidget* form, int firstRowTop, int secondRowTop)
{
    QVector<picbtn*> buttons;
    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar(u'A' + i));
        // Index 12 (M) ends the first row; index 13 (N) starts the second at column 13 % 13 = 0,
        // 405 twips.
        const int top = i < 13 ? firstRowTop : secondRowTop;
        auto* button =
            new picbtn(form, QStringLiteral("btnpLETTERS(%1)").arg(i), twRect(kColumnLefts[i % 13], top, 615, 615));
        button->SetBorderStyle(0);
        buttonFaceLoad(button, QStringLiteral("TILE_") + letter);
        button->SetTag(letter);
        buttons << button;
    }
    return buttons;
}
