// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmMSGPLYAG.h"

#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"

frmMSGPLYAG::frmMSGPLYAG(QWidget* owner)
    : FeedbackDialog(owner, QStringLiteral("frmMSGPLYAG"), QSize(7695, 2985), QRect(135, 135, 7395, 2670), false),
      m_question(addLabel(QStringLiteral("lblPLAYAGAIN"), QRect(405, 675, 5415, 1635),
          QStringLiteral("Would you like to play again?"), 20.25, Qt::black, false, true)),
      m_yesButton(addButton(QStringLiteral("btnpYES"), QRect(2955, 1995, 1110, 330))),
      m_noButton(addButton(QStringLiteral("btnpNO"), QRect(5190, 1995, 1110, 330)))
{
    connect(m_yesButton, &picbtn::Click, this, [this] { answer(true); });
    connect(m_noButton, &picbtn::Click, this, [this] { answer(false); });
    setDefaultButton(m_yesButton);

    ButtonSkinLoad(m_yesButton, QStringLiteral("BTN"));
    ButtonSkinLoad(m_noButton, QStringLiteral("BTN"));
    loadBackground();
    m_yesButton->SetCAPTION(InterfaceText(TextId::YesPlease));
    m_noButton->SetCAPTION(InterfaceText(TextId::NoThankyou));
    PlayAgain = true;
}

frmMSGPLYAG::~frmMSGPLYAG() = default;

// Escape (and a close request) is the learner saying no: the game ends, as with No.
void frmMSGPLYAG::defaultAnswer()
{
    answer(false);
}

void frmMSGPLYAG::answer(bool playAgain)
{
    if (!isVisible()) // a click that arrives after the dialog has closed changes nothing
        return;
    PlayAgain = playAgain;
    finish();
}
