#include "dialogs/frmMSGCRECT.h"

#include "controls/Skins.h"
#include "content/Sounds.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"

frmMSGCRECT::frmMSGCRECT(QWidget* owner)
    : FeedbackDialog(owner, QStringLiteral("frmMSGCRECT"), QSize(7695, 3735), QRect(135, 135, 7350, 3390),
                     false),
      lblCORRECT(AddBlinkingHeadline(QRect(135, 270, 7365, 600), QStringLiteral("You are correct !"))),
      lblWordWas(AddLabel(QStringLiteral("lblWordWas"), QRect(135, 945, 7350, 825),
                          QStringLiteral(" Word Was"), 14.25, Qt::black, false, true)),
      imgPICTURE(AddPhoto(QStringLiteral("imgPICTURE"), QRect(3240, 1575, 1275, 1005))),
      btnpOK(AddOkButton(QRect(2790, 2700, 1110, 330)))
{
    btnpOK->SetCAPTION(InterfaceText(TextId::Ok));
    ButtonSkinLoad(btnpOK, QStringLiteral("BTN"));
    EffectWin();
    LoadBackground();
    StartBlinking();
}

frmMSGCRECT::~frmMSGCRECT() = default;

void frmMSGCRECT::setPhoto(const QPixmap& photo)
{
    if (!photo.isNull())
        imgPICTURE->setPixmap(photo);
}

void frmMSGCRECT::setMessage(const QString& message)
{
    lblWordWas->SetText(message);
}
