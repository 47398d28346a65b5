// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmMSGCRT10.h"

#include "content/Sounds.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"

// Builds the whole ten-in-a-row dialog in its constructor: both lines are fixed, so there are no
// setters. The boxes of the two lines overlap: the first runs from 1215 to 2040 (1215 + 825) and
// the second starts at 1845, so a change to one box has to be checked against the other. Blinking
// starts last, once everything is in place.
frmMSGCRT10::frmMSGCRT10(QWidget* owner)
    : FeedbackDialog(owner, QStringLiteral("frmMSGCRT10"), QSize(7605, 3645), QRect(135, 135, 7350, 3390), true),
      m_headline(addBlinkingHeadline(QRect(2715, 360, 2205, 600), QStringLiteral("Well Done!"))),
      m_message(addLabel(QStringLiteral("lblWordWas"), QRect(135, 1215, 7350, 825),
          QStringLiteral("You have found 10 correct answers in a row."), 14.25, Qt::black, false, true)),
      m_runNote(addLabel(QStringLiteral("Label1"), QRect(135, 1845, 7350, 825),
          QStringLiteral("Keep learning with your English ."), 14.25, QColor(0x40, 0x40, 0x40), false, true)),
      m_okButton(addOkButton(QRect(2790, 2700, 1110, 330)))
{
    m_okButton->SetCAPTION(InterfaceText(TextId::Ok));
    ButtonSkinLoad(m_okButton, QStringLiteral("BTN"));
    EffectBellHigh();
    loadBackground();
    startBlinking();
}

frmMSGCRT10::~frmMSGCRT10() = default;
