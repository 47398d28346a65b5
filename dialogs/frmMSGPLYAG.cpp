#include "dialogs/frmMSGPLYAG.h"

#include "core/modPROGMAIN.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"

frmMSGPLYAG::frmMSGPLYAG(QWidget* owner)
    : FeedbackDialog(owner, QStringLiteral("frmMSGPLYAG"), QSize(7695, 2985), QRect(135, 135, 7395, 2670),
                     false),
      lblPLAYAGAIN(AddLabel(QStringLiteral("lblPLAYAGAIN"), QRect(405, 675, 5415, 1635),
                            QStringLiteral("Would you like to play again?"), 20.25, Qt::black, false, true)),
      btnpYES(AddButton(QStringLiteral("btnpYES"), QRect(2955, 1995, 1110, 330))),
      btnpNO(AddButton(QStringLiteral("btnpNO"), QRect(5190, 1995, 1110, 330)))
{
    connect(btnpYES, &picbtn::Click, this, [this] { Answer(true); });
    connect(btnpNO, &picbtn::Click, this, [this] { Answer(false); });

    ButtonSkinLoad(btnpYES, QStringLiteral("BTN"));
    ButtonSkinLoad(btnpNO, QStringLiteral("BTN"));
    LoadBackground();
    btnpYES->SetCAPTION(InterfaceText(TextId::YesPlease));
    btnpNO->SetCAPTION(InterfaceText(TextId::NoThankyou));
    PlayAgain = true;
}

frmMSGPLYAG::~frmMSGPLYAG() = default;

// Escape (and a close request) is the learner saying no: the game ends, as with No.
void frmMSGPLYAG::DefaultAnswer()
{
    Answer(false);
}

void frmMSGPLYAG::Answer(bool playAgain)
{
    if (!isVisible()) // a click that arrives after the dialog has closed changes nothing
        return;
    PlayAgain = playAgain;
    Finish();
}
