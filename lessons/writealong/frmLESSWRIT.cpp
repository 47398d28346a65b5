// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/writealong/frmLESSWRIT.h"

#include <QMovie>

#include "content/DataFolder.h"
#include "content/LetterStrokes.h"
#include "content/Sounds.h"
#include "controls/FormKit.h"
#include "controls/GifView.h"
#include "controls/LetterButtons.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"
#include "lessons/common/LessonFonts.h"
#include "lessons/writealong/TraceView.h"

namespace {

// Under each view, inside its frame, a row of two buttons in the "BTN" skin: the play button
// and "Your turn". The skin's faces are 140 pixels wide and the frame 241, so the play button
// stands at the frame's left (not at 1575 and 6480 as designed for one button) and "Your turn"
// is narrower.
constexpr int kCapitalFrameLeft = 720;
constexpr int kSmallFrameLeft = 5670;
constexpr int kButtonRowInset = 75; // twips from the frame's left edge to the play button
constexpr int kYourTurnGap = 90; // twips between the play button and "Your turn"
constexpr int kYourTurnWidth = 85; // pixels
// The effect of a rejected line: short and soft, a "try again", not the "wrong" of the games.
const QString kRejectedEffect = QStringLiteral("POP");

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
    auto* view = new GifView(box, name, twRect(left, top, 2865, 2955));
    // Centre the 165 x 170 pictures in the visible part of the view.
    view->setContentsMargins(tw(-left) + 2, tw(-top) + 2, 0, 0);
    return view;
}

} // namespace

frmLESSWRIT::frmLESSWRIT(QWidget* frame) : LessonForm(frame, kFormId, 10020, 8370), m_model(dataFolder())
{

    addTitle(
        this, QStringLiteral("lblWriteALong"), QStringLiteral("lblCHRS"), 225, 180, QStringLiteral("Write - A - Long"));

    LabelStyle prompt;
    prompt.pointSize = kPromptPointSize;
    prompt.autoSize = true;
    m_prompt = new PLabel(this, QStringLiteral("lblThisIsHowTheyAre"), twRect(855, 1665, 0, 0), QString(), prompt);

    new PShape(this, QStringLiteral("shpShape3"), twRect(765, 2295, 3615, 4020), kShadowBlue);
    new PShape(this, QStringLiteral("shpShape2"), twRect(kCapitalFrameLeft, 2250, 3615, 4020), kFrameBlue);
    new PShape(this, QStringLiteral("shpShape5"), twRect(5715, 2295, 3615, 4020), kShadowBlue);
    new PShape(this, QStringLiteral("shpShape4"), twRect(kSmallFrameLeft, 2250, 3615, 4020), kFrameBlue);

    // The capital view's box takes no input; the small view's does.
    QWidget* capitals = makeClipBox(this, QStringLiteral("picBDRCAPS"), twRect(1335, 2565, 2535, 2625), false);
    m_capitalView = makeView(capitals, QStringLiteral("wbbWebBrowser1"), -30, -45);
    QWidget* small = makeClipBox(this, QStringLiteral("picBDRLOW"), twRect(6180, 2565, 2535, 2625), true);
    m_smallView = makeView(small, QStringLiteral("wbbWebBrowser2"), -45, -30);

    new PShape(this, QStringLiteral("shpShape1"), twRect(-45, 6615, 10320, 2085), QColor(0xD8, 0xBB, 0x18), 1,
        QColor(0xFE, 0xEE, 0xBF));

    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), twRect(7605, 450, 1110, 330));
    m_playCapital =
        new picbtn(this, QStringLiteral("btnpPicbtn5"), twRect(kCapitalFrameLeft + kButtonRowInset, 5490, 1110, 330));
    m_playSmall =
        new picbtn(this, QStringLiteral("btnpPicbtn6"), twRect(kSmallFrameLeft + kButtonRowInset, 5490, 1110, 330));
    m_letterButtons = makeLetterButtons(this, 6840, 7515);

    // Opening: captions, background, skins, then the pictures of A.
    m_exitButton->SetCAPTION(InterfaceText(TextId::Close));
    m_playCapital->SetCAPTION(InterfaceText(TextId::PlayAnimationTip));
    m_playSmall->SetCAPTION(InterfaceText(TextId::PlayAnimationTip));
    // The two play buttons look alike; a screen reader tells them apart by the letter form.
    m_playCapital->setAccessibleName(InterfaceText(TextId::PlayCapital));
    m_playSmall->setAccessibleName(InterfaceText(TextId::PlaySmall));
    m_prompt->showText(InterfaceText(TextId::WriteAlongPrompt));
    FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), this);
    for (picbtn* button : { m_exitButton, m_playCapital, m_playSmall })
        ButtonSkinLoad(button, QStringLiteral("BTN"));
    m_model.chooseLetter(m_letterButtons.first()->Tag());
    m_capitalView->Navigate2(m_model.capitalPicturePath());
    m_smallView->Navigate2(m_model.smallPicturePath());
    setUpTracing(m_capitalTrace, m_playCapital, m_capitalView, true);
    setUpTracing(m_smallTrace, m_playSmall, m_smallView, false);
    enableTracing();

    connect(m_exitButton, &picbtn::Click, this, &frmLESSWRIT::exitLesson);
    connect(m_playCapital, &picbtn::Click, this, [this] { m_capitalView->Navigate2(m_model.capitalAnimationPath()); });
    connect(m_playSmall, &picbtn::Click, this, [this] { m_smallView->Navigate2(m_model.smallAnimationPath()); });
    for (int i = 0; i < m_letterButtons.size(); ++i)
        connect(m_letterButtons[i], &picbtn::Click, this, [this, i] { chooseLetter(i); });
}

void frmLESSWRIT::opened()
{
    chooseLetter(0);
}

void frmLESSWRIT::chooseLetter(int index)
{
    leaveTracing(m_capitalTrace);
    leaveTracing(m_smallTrace);
    m_model.chooseLetter(m_letterButtons[index]->Tag());
    m_capitalView->Navigate2(m_model.capitalPicturePath());
    m_smallView->Navigate2(m_model.smallPicturePath());
    enableTracing();
    playSound([this] { LetterSoundPlay(m_model.CurrentLetter()); });
}

// "Your turn" beside the view's play button, in the same skin; the play button ends tracing
// (and, as always, plays the animation).
void frmLESSWRIT::setUpTracing(TraceSide& side, picbtn* play, GifView* view, bool capital)
{
    side.view = view;
    side.capital = capital;
    const QRect playPlace = play->geometry();
    side.yourTurn = new picbtn(this, capital ? QStringLiteral("yourTurnCapital") : QStringLiteral("yourTurnSmall"),
        QRect(playPlace.topLeft() + QPoint(playPlace.width() + tw(kYourTurnGap), 0),
            QSize(kYourTurnWidth, playPlace.height())));
    side.yourTurn->SetCAPTION(InterfaceText(TextId::YourTurn));
    side.yourTurn->setAccessibleName(InterfaceText(capital ? TextId::YourTurnCapital : TextId::YourTurnSmall));
    buttonSkinLoadWidth(side.yourTurn, QStringLiteral("BTN"), kYourTurnWidth);
    // The surface lies over the view's box where the view shows its 165 x 170 pictures.
    side.trace = new TraceView(this);
    side.trace->setObjectName(capital ? QStringLiteral("traceCapital") : QStringLiteral("traceSmall"));
    side.trace->move(view->mapTo(this, view->contentsRect().topLeft()));
    side.trace->hide();
    connect(side.yourTurn, &picbtn::Click, this, [this, &side] { startTracing(side); });
    connect(play, &picbtn::Click, this, [this, &side] { leaveTracing(side); });
    connect(side.trace, &TraceView::finished, this, [this, &side] { traceFinished(side); });
    // A rejected line: a soft sound, while the stroke that is due pulses on the surface.
    connect(side.trace, &TraceView::rejected, this, [this] { playSound([] { EffectPlay(kRejectedEffect); }); });
}

// "Your turn" only for a letter whose strokes are known.
void frmLESSWRIT::enableTracing()
{
    const LetterStrokes strokes = LetterStrokes::fromResource();
    const QString letter = m_model.CurrentLetter();
    m_capitalTrace.yourTurn->setButtonEnabled(!strokes.strokes(letter.toUpper().at(0)).isEmpty());
    m_smallTrace.yourTurn->setButtonEnabled(!strokes.strokes(letter.toLower().at(0)).isEmpty());
}

void frmLESSWRIT::startTracing(TraceSide& side)
{
    const QString letter = side.capital ? m_model.CurrentLetter().toUpper() : m_model.CurrentLetter().toLower();
    QList<StrokePath> strokes = LetterStrokes::fromResource().strokes(letter.at(0));
    if (isClosed() || strokes.isEmpty())
        return;
    ++m_traceSession;
    if (side.view->movie())
        side.view->movie()->stop();
    side.view->hide();
    // The surface takes the focus from "Your turn", so a keyboard user goes on with Enter.
    const bool hadFocus = focusWidget() == side.yourTurn->faceWidget();
    side.trace->start(std::move(strokes));
    side.trace->show();
    side.trace->raise();
    if (hadFocus)
        side.trace->setFocus(Qt::OtherFocusReason);
    showPrompt();
}

void frmLESSWRIT::leaveTracing(TraceSide& side)
{
    ++m_traceSession;
    const bool hadFocus = focusWidget() == side.trace;
    side.trace->hide();
    side.view->show();
    if (hadFocus)
        side.yourTurn->faceWidget()->setFocus(Qt::OtherFocusReason);
    showPrompt();
}

// While a letter is traced the prompt says how; otherwise it is the designed one.
void frmLESSWRIT::showPrompt()
{
    const bool tracing = m_capitalTrace.trace->isVisibleTo(this) || m_smallTrace.trace->isVisibleTo(this);
    m_prompt->showText(InterfaceText(tracing ? TextId::TracePrompt : TextId::WriteAlongPrompt));
}

// The letter is written: its recording, then the effect of a right answer, then the star;
// each only while the child is still at the same letter's same turn.
void frmLESSWRIT::traceFinished(TraceSide& side)
{
    const QString letter = m_model.CurrentLetter();
    if (!playSound([&letter] { LetterSoundPlay(letter); }) || !playSound(EffectWin))
        return;
    side.trace->showStar();
}
