#include "lessons/writealong/frmLESSWRIT.h"

#include <QCoreApplication>

#include "content/DataFolder.h"
#include "controls/Skins.h"
#include "content/Sounds.h"
#include "controls/FormKit.h"
#include "controls/GifView.h"
#include "controls/LetterButtons.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"

namespace {


// A white box that shows only its own area of the view inside it.
QWidget* makeClipBox(QWidget* form, const QString& name, const QRect& geometry, bool takesInput)
{
    auto* box = new QWidget(form);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, Qt::white);
    box->setPalette(p);
    box->setEnabled(takesInput);
    return box;
}

GifView* makeView(QWidget* box, const QString& name, int left, int top)
{
    auto* view = new GifView(box, name, TwRect(left, top, 2865, 2955));
    // Centre the 165 x 170 pictures in the visible part of the view.
    view->setContentsMargins(Tw(-left) + 2, Tw(-top) + 2, 0, 0);
    return view;
}

} // namespace

frmLESSWRIT::frmLESSWRIT(QWidget* frame)
    : LessonForm(frame, QStringLiteral("frmLESSWRIT"), 10020, 8370), m_model(DataFolder())
{

    AddTitle(this, QStringLiteral("lblWriteALong"), QStringLiteral("lblCHRS"), 225, 180, QStringLiteral("Write - A - Long"));

    LabelStyle prompt;
    prompt.pointSize = 14.25;
    prompt.autoSize = true;
    m_prompt = new PLabel(this, QStringLiteral("lblThisIsHowTheyAre"), TwRect(855, 1665, 0, 0), QString(), prompt);

    new PShape(this, QStringLiteral("shpShape3"), TwRect(765, 2295, 3615, 4020), ShadowBlue);
    new PShape(this, QStringLiteral("shpShape2"), TwRect(720, 2250, 3615, 4020), FrameBlue);
    new PShape(this, QStringLiteral("shpShape5"), TwRect(5715, 2295, 3615, 4020), ShadowBlue);
    new PShape(this, QStringLiteral("shpShape4"), TwRect(5670, 2250, 3615, 4020), FrameBlue);

    // The capital view's box takes no input; the small view's does.
    QWidget* capitals = makeClipBox(this, QStringLiteral("picBDRCAPS"), TwRect(1335, 2565, 2535, 2625), false);
    m_capitalView = makeView(capitals, QStringLiteral("wbbWebBrowser1"), -30, -45);
    QWidget* small = makeClipBox(this, QStringLiteral("picBDRLOW"), TwRect(6180, 2565, 2535, 2625), true);
    m_smallView = makeView(small, QStringLiteral("wbbWebBrowser2"), -45, -30);

    new PShape(this, QStringLiteral("shpShape1"), TwRect(-45, 6615, 10320, 2085), QColor(0xD8, 0xBB, 0x18), 1,
               QColor(0xFE, 0xEE, 0xBF));

    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), TwRect(7605, 450, 1110, 330));
    m_playCapital = new picbtn(this, QStringLiteral("btnpPicbtn5"), TwRect(1575, 5490, 1110, 330));
    m_playSmall = new picbtn(this, QStringLiteral("btnpPicbtn6"), TwRect(6480, 5490, 1110, 330));
    m_letterButtons = MakeLetterButtons(this, 6840, 7515);

    // Opening: captions, background, skins, then the pictures of A.
    m_exitButton->SetCAPTION(InterfaceText(TextId::Close));
    m_playCapital->SetCAPTION(InterfaceText(TextId::PlayAnimationTip));
    m_playSmall->SetCAPTION(InterfaceText(TextId::PlayAnimationTip));
    m_prompt->SetText(InterfaceText(TextId::WriteAlongPrompt));
    FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), this);
    for (picbtn* button : {m_exitButton, m_playCapital, m_playSmall})
        ButtonSkinLoad(button, QStringLiteral("BTN"));
    m_model.ChooseLetter(m_letterButtons.first()->Tag());
    m_capitalView->Navigate2(m_model.CapitalPicturePath());
    m_smallView->Navigate2(m_model.SmallPicturePath());

    connect(m_exitButton, &picbtn::Click, this, &frmLESSWRIT::exitLesson);
    connect(m_playCapital, &picbtn::Click, this,
            [this] { m_capitalView->Navigate2(m_model.CapitalAnimationPath()); });
    connect(m_playSmall, &picbtn::Click, this, [this] { m_smallView->Navigate2(m_model.SmallAnimationPath()); });
    for (int i = 0; i < m_letterButtons.size(); ++i)
        connect(m_letterButtons[i], &picbtn::Click, this, [this, i] { chooseLetter(i); });
}

void frmLESSWRIT::Opened()
{
    chooseLetter(0);
}

void frmLESSWRIT::chooseLetter(int index)
{
    m_model.ChooseLetter(m_letterButtons[index]->Tag());
    m_capitalView->Navigate2(m_model.CapitalPicturePath());
    m_smallView->Navigate2(m_model.SmallPicturePath());
    LetterSoundPlay(m_model.CurrentLetter());
}
