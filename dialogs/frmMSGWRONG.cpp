// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmMSGWRONG.h"

#include "content/Sounds.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"

// Builds the wrong-answer dialog with two photo layouts: one centre photo, or a pair at the sides.
// The constructor makes all three photos and hides the outer two; setPairPhotos switches to the
// pair, and no method switches back. A centre photo set after that is stored but stays hidden. The
// message can be set at any time.
frmMSGWRONG::frmMSGWRONG(QWidget* owner)
    : FeedbackDialog(owner, QStringLiteral("frmMSGWRONG"), QSize(7695, 3750), QRect(135, 135, 7395, 3435), false),
      m_headline(addLabel(QStringLiteral("lblWRONG"), QRect(135, 270, 7440, 825), QStringLiteral("Sorry that is wrong"),
          20.25, Qt::black, false, true)),
      m_message(addLabel(QStringLiteral("lblWordWasfrmMSGWRONG"), QRect(135, 945, 7440, 825),
          QStringLiteral(" Word was"), 14.25, Qt::black, false, true)),
      m_photo(addPhoto(QStringLiteral("imgPICTURE"), QRect(3285, 1575, 1275, 1005))),
      m_leftPhoto(addPhoto(QStringLiteral("imgPICTUREA"), QRect(1845, 1575, 1275, 1005))),
      m_rightPhoto(addPhoto(QStringLiteral("imgPICTUREB"), QRect(4725, 1575, 1275, 1005))),
      m_okButton(addOkButton(QRect(2835, 2790, 1110, 330)))
{
    m_leftPhoto->hide();
    m_rightPhoto->hide();

    ButtonSkinLoad(m_okButton, QStringLiteral("BTN"));
    m_okButton->SetCAPTION(InterfaceText(TextId::Ok));
    loadBackground();
    EffectLoose();
}

frmMSGWRONG::~frmMSGWRONG() = default;

void frmMSGWRONG::setPhoto(const QPixmap& photo)
{
    // A null picture is skipped, so an earlier photo stays.
    if (!photo.isNull())
        m_photo->setPixmap(photo);
}

void frmMSGWRONG::setPairPhotos(const QPixmap& left, const QPixmap& right)
{
    m_photo->hide();
    // Unlike setPhoto, this does not filter null pictures: one leaves its side empty, though its
    // label is still shown.
    m_leftPhoto->setPixmap(left);
    m_leftPhoto->show();
    m_rightPhoto->setPixmap(right);
    m_rightPhoto->show();
}

void frmMSGWRONG::setMessage(const QString& message)
{
    m_message->showText(message);
}
