#include "dialogs/frmMSGWRONG.h"

#include "controls/Skins.h"
#include "content/Sounds.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"

frmMSGWRONG::frmMSGWRONG(QWidget* owner)
    : FeedbackDialog(owner, QStringLiteral("frmMSGWRONG"), QSize(7695, 3750), QRect(135, 135, 7395, 3435),
                     false),
      lblWRONG(AddLabel(QStringLiteral("lblWRONG"), QRect(135, 270, 7440, 825),
                        QStringLiteral("Sorry that is wrong"), 20.25, Qt::black, false, true)),
      lblWordWasfrmMSGWRONG(AddLabel(QStringLiteral("lblWordWasfrmMSGWRONG"), QRect(135, 945, 7440, 825),
                                     QStringLiteral(" Word was"), 14.25, Qt::black, false, true)),
      imgPICTURE(AddPhoto(QStringLiteral("imgPICTURE"), QRect(3285, 1575, 1275, 1005))),
      imgPICTUREA(AddPhoto(QStringLiteral("imgPICTUREA"), QRect(1845, 1575, 1275, 1005))),
      imgPICTUREB(AddPhoto(QStringLiteral("imgPICTUREB"), QRect(4725, 1575, 1275, 1005))),
      btnpOK(AddOkButton(QRect(2835, 2790, 1110, 330)))
{
    imgPICTUREA->hide();
    imgPICTUREB->hide();

    ButtonSkinLoad(btnpOK, QStringLiteral("BTN"));
    btnpOK->SetCAPTION(InterfaceText(TextId::Ok));
    LoadBackground();
    EffectLoose();
}

frmMSGWRONG::~frmMSGWRONG() = default;

void frmMSGWRONG::setPhoto(const QPixmap& photo)
{
    if (!photo.isNull())
        imgPICTURE->setPixmap(photo);
}

void frmMSGWRONG::setPairPhotos(const QPixmap& left, const QPixmap& right)
{
    imgPICTURE->hide();
    imgPICTUREA->setPixmap(left);
    imgPICTUREA->show();
    imgPICTUREB->setPixmap(right);
    imgPICTUREB->show();
}

void frmMSGWRONG::setMessage(const QString& message)
{
    lblWordWasfrmMSGWRONG->SetText(message);
}
