// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/wordsquiz/frmLESSWRDS.h"

#include <QTimer>

#include "content/Sounds.h"
#include "content/WordData.h"
#include "controls/FormKit.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/Navigator.h"
#include "core/modPROGMAIN.h"
#include "dialogs/frmMSGCRT10.h"
#include "language/modPELLAROLANG.h"
#include "lessons/common/LessonFonts.h"
#include "lessons/common/LessonTexts.h"
#include "lessons/common/LevelMeter.h"
#include "lessons/common/PhotoBox.h"

namespace {

const QColor kScaleBlue(0x75, 0x95, 0xF2);

// The count on the photo, in twips: its designed place, and the least room kept at the
// photo's right edge when a long count moves left.
constexpr int kCounterLeft = 3600, kCounterTop = 90, kCounterMargin = 90;

// Where the five word buttons stand, in twips.
const QPoint kWordButtons[WordsQuizModel::kButtonCount] = { { 2025, 6165 }, { 5490, 6165 }, { 6525, 7020 },
    { 3825, 7020 }, { 1170, 7065 } };

QString runText(int run)
{
    return QString::number(run) + QStringLiteral("/10");
}

} // namespace

frmLESSWRDS::frmLESSWRDS(QWidget* frame)
    : LessonForm(frame, kFormId, 10020, 8235, frmLESSWRDM::kFormId), m_model(Session.wordsQuizRun)
{
    m_title = addTitle(this, QStringLiteral("lblWORDS(1)"), QStringLiteral("lblWORDS(0)"), 225, 180, QString());

    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), twRect(7605, 450, 2100, 585));

    LabelStyle promptStyle;
    promptStyle.pointSize = kPromptPointSize;
    promptStyle.autoSize = true;
    m_prompt = new PLabel(this, QStringLiteral("lblWORDSCLICK"), twRect(855, 1665, 0, 0), QString(), promptStyle);

    new PShape(this, QStringLiteral("shpShape2(6)"), twRect(1710, 2115, 4650, 3525), kFrameBlue);
    new PShape(this, QStringLiteral("shpShape3(6)"), twRect(1755, 2160, 4650, 3525), kShadowBlue);

    m_photo = new PhotoBox(this, QStringLiteral("picMAINWINDOW"), twRect(1800, 2205, 4500, 3375));

    LabelStyle countStyle;
    countStyle.pointSize = 12;
    countStyle.alignment = Qt::AlignRight | Qt::AlignTop;
    countStyle.autoSize = true;
    m_counter = new PLabel(
        m_photo, QStringLiteral("lbl1Of9frmLESSWRDS"), twRect(kCounterLeft, kCounterTop, 0, 0), QString(), countStyle);

    // The level bar: a blue box behind a white cover that slides up one step per right answer.
    m_levelBar = new LevelMeter(this, twRect(585, 3465, 480, 1545), kScaleBlue,
        { twRect(-45, 0, 555, 1530), QColor(), 0, Qt::white }, LevelMeter::Symbol::Star, Qt::AlignTop);

    m_speakerButton = new picbtn(this, QStringLiteral("btnpHELP"), twRect(6660, 4950, 600, 585));
    m_nextButton = new picbtn(this, QStringLiteral("btnpNEXT"), twRect(7335, 4950, 2100, 585));

    new PShape(this, QStringLiteral("shpShape2(0)"), twRect(675, 5805, 8475, 2085), kFrameBlue);
    new PShape(this, QStringLiteral("shpShape3(0)"), twRect(720, 5850, 8475, 2085), kShadowBlue);
    for (int i = 0; i < WordsQuizModel::kButtonCount; ++i) {
        m_wordButtons[i] = new picbtn(this, QStringLiteral("btnpPICWORD1(%1)").arg(i),
            twRect(kWordButtons[i].x(), kWordButtons[i].y(), 2100, 585));
        connect(m_wordButtons[i], &picbtn::Click, this, [this, i] { wordClick(i); });
    }

    connect(m_exitButton, &picbtn::Click, this, &frmLESSWRDS::exitLesson);
    connect(m_nextButton, &picbtn::Click, this, &frmLESSWRDS::nextClick);
    connect(m_speakerButton, &picbtn::Click, this, &frmLESSWRDS::helpClick);

    load();
}

void frmLESSWRDS::load()
{
    showRun(); // the run kept from earlier openings
    FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), this);

    m_exitButton->SetCAPTION(InterfaceText(TextId::Close));
    m_prompt->showText(InterfaceText(TextId::WordPrompt));
    m_counter->setToolTip(InterfaceText(TextId::PictureCountTip));
    m_speakerButton->SetToolTip(InterfaceText(TextId::PictureHelpTip));
    m_nextButton->SetCAPTION(InterfaceText(TextId::GoNext));

    ButtonSkinLoad(m_speakerButton, QStringLiteral("BTNSPEAKER"));
    ButtonSkinLoad(m_exitButton, QStringLiteral("BTN"));
    ButtonSkinLoad(m_nextButton, QStringLiteral("BTN"));
    for (picbtn* button : m_wordButtons)
        ButtonSkinLoad(button, QStringLiteral("BTN"));

    m_title.showText(SubjectTitle);

    m_model.loadSubject(SubjectKey, WordDataText(WordVariant, QStringLiteral("WRDS")));
    m_model.firstQuestion();
    TargetWordShow();
    WordButtonsFill();
}

void frmLESSWRDS::showRun()
{
    const int run = m_model.CorrectRun();
    m_levelBar->setToolTip(runText(run));
    m_levelBar->setCoverTop(tw(-run * barStep()));
}

void frmLESSWRDS::TargetWordShow()
{
    const QString word = m_model.TargetWord();
    if (word.isEmpty())
        return;
    m_photo->showWordPhoto(word);
    m_photo->nameAsQuestion();
    m_counter->showText(countText(m_model.TargetIndex(), m_model.SubjectWordCount()));
    m_photo->placeCounter(m_counter, QPoint(tw(kCounterLeft), tw(kCounterTop)), tw(kCounterMargin));
}

void frmLESSWRDS::WordButtonsFill()
{
    const auto& words = m_model.buttonWords();
    for (int i = 0; i < WordsQuizModel::kButtonCount; ++i) {
        // A subject with fewer words than buttons leaves the rest of the buttons out.
        m_wordButtons[i]->SetCAPTION(words[i]);
        m_wordButtons[i]->setVisible(!words[i].isEmpty());
    }
}

void frmLESSWRDS::showNextQuestion()
{
    m_model.NextQuestion();
    TargetWordShow();
    WordButtonsFill();
}

void frmLESSWRDS::wordClick(int button)
{
    if (isClosed() || m_answering || m_model.TargetIndex() < 1)
        return;
    // Answers given while this one is handled (during its sounds) are dropped.
    m_answering = true;
    const bool right = m_model.isRight(m_wordButtons[button]->CAPTION());
    if (survives([this, right] { right ? rightAnswer() : wrongAnswer(); }))
        m_answering = false;
}

void frmLESSWRDS::rightAnswer()
{
    const QString word = m_model.TargetWord();
    m_photo->nameByWord(word); // found: the word may now be read with the photo
    if (!rightAnswerSequence(m_photo->pixmap(), QStringLiteral("You found ") + word))
        return;
    // A dialog closed before the timer fired: the found word is said now, before the next
    // question, so that the timer never says the next question's word.
    if (wordTimer()->isActive()) {
        wordTimer()->stop();
        if (!playSound([&word] { WordSoundPlay(word); }))
            return;
    }

    if (m_model.addRightAnswer() == WordsQuizModel::kRunLength) {
        showRun(); // the bar stays full while the ten-in-a-row dialog is open
        // A full run ends here, also when the quiz is closed during the dialog.
        m_model.resetRun();
        Session.wordsQuizRun = m_model.CorrectRun();
        if (!feedbackSequence<frmMSGCRT10>([](frmMSGCRT10&) {}))
            return;
    }
    Session.wordsQuizRun = m_model.CorrectRun();
    showRun();
    showNextQuestion();
}

void frmLESSWRDS::wrongAnswer()
{
    m_model.resetRun();
    Session.wordsQuizRun = m_model.CorrectRun();
    showRun();
    // The same photo and buttons stay for another try.
    wrongAnswerSequence(m_photo->pixmap(), QStringLiteral("You have not found the correct one"));
}

void frmLESSWRDS::nextClick()
{
    if (isClosed() || m_answering)
        return;
    showNextQuestion();
}

void frmLESSWRDS::helpClick()
{
    playSound([this] { WordSoundPlay(m_model.TargetWord()); });
}
