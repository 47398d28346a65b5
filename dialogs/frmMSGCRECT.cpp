// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmMSGCRECT.h"

#include "content/Sounds.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"

// Builds the right-answer dialog out of parts made by the base class, then adds the OK caption,
// the button skin, the sound and the background. The parts are created in the initialiser list, so
// the const pointers are set before the body uses them. Afterwards the two setters change the
// message and the photo.
frmMSGCRECT::frmMSGCRECT(QWidget* owner)
    : FeedbackDialog(owner, QStringLiteral("frmMSGCRECT"), QSize(7695, 3735), QRect(135, 135, 7350, 3390), false),
      m_headline(addBlinkingHeadline(QRect(135, 270, 7365, 600), QStringLiteral("You are correct !"))),
      m_message(addLabel(QStringLiteral("lblWordWas"), QRect(135, 945, 7350, 825), QStringLiteral(" Word Was"), 14.25,
          Qt::black, false, true)),
      m_photo(addPhoto(QStringLiteral("imgPICTURE"), QRect(3240, 1575, 1275, 1005))),
      m_okButton(addOkButton(QRect(2790, 2700, 1110, 330)))
{
    m_okButton->SetCAPTION(InterfaceText(TextId::Ok));
    ButtonSkinLoad(m_okButton, QStringLiteral("BTN"));
    EffectWin();
    loadBackground();
    startBlinking();
}

frmMSGCRECT::~frmMSGCRECT() = default;

void frmMSGCRECT::setPhoto(const QPixmap& photo)
{
    // A null picture is skipped, not passed on, so a photo set by an earlier call stays.
    if (!photo.isNull())
        m_photo->setPixmap(photo);
}

void frmMSGCRECT::setMessage(const QString& message)
{
    m_message->showText(message);
}
