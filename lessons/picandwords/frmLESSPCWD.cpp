// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/picandwords/frmLESSPCWD.h"

#include "content/Sounds.h"
#include "content/WordData.h"
#include "controls/FormKit.h"
#include "controls/LetterButtons.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/Navigator.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/common/LessonFonts.h"
#include "lessons/common/LevelMeter.h"
#include "lessons/common/PhotoBox.h"

namespace {

// Shows the pictures-and-words board and passes guesses to PicAndWordsGame, which decides what
// they mean. A letter button disables itself and hands its tag to CheckSelectedLetter, which
// updates the word label, then the danger meter, and starts the win or loss sequence when the
// round ends. Both sequences lead back to NewGame, which resets the board. Steps after a sound or
// dialog run only when that call returns true.
const QColor kMeterDesignColour(0xF9, 0xF5, 0x71);
const QColor kCoverBorder(0x40, 0x40, 0x40);
const QColor kPanelFill(0xFE, 0xEE, 0xBF);
const QColor kPanelBorder(0xD8, 0xBB, 0x18);

constexpr int kLetterRows[2] = { 6795, 7470 };
// This form's letter tiles stand this much further right than the shared tile columns.
constexpr int kLetterColumnShift = 90;
// The left edge is relative to the meter's inside, which is 480 wide: the cover runs from -45 to
// 510, so it overlaps by 45 on the left and 30 on the right.
constexpr int kCoverLeft = -45, kCoverWidth = 555, kCoverHeight = 1545;
constexpr int kCoverCoveringTop = -15; // the whole meter covered

} // namespace

frmLESSPCWD::frmLESSPCWD(QWidget* frame) : LessonForm(frame, kFormId, 10020, 8370)
{
    // load fills in widgets that buildLayout makes, so the order is fixed.
    buildLayout();
    load();
}

void frmLESSPCWD::buildLayout()
{
    addTitle(this, QStringLiteral("lblPicturesAndWords(1)"), QStringLiteral("lblPicturesAndWords(0)"), 225, 180,
        QStringLiteral("Pictures and Words"));
    LabelStyle tip = textStyle(kPromptPointSize, Qt::black);
    tip.autoSize = true;
    m_prompt = new PLabel(this, QStringLiteral("lblTOPLAY"), twRect(855, 1665, 6135, 390), QString(), tip);

    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), twRect(7605, 450, 1110, 330));
    connect(m_exitButton, &picbtn::Click, this, &frmLESSPCWD::exitLesson);

    // Qt stacks later children above earlier ones, so frame, shadow and photo must be made in this
    // order. Each starts 45 twips further right and down than the one before: 1935, 1980, 2025.
    new PShape(this, QStringLiteral("shpShape2_6"), twRect(1935, 2115, 4650, 3525), kFrameBlue);
    new PShape(this, QStringLiteral("shpShape3_6"), twRect(1980, 2160, 4650, 3525), kShadowBlue);
    m_photo = new PhotoBox(this, QStringLiteral("picMAIN"), twRect(2025, 2205, 4500, 3375));

    // The danger meter: its colour fills the inside, the black cover hides all of it but the top
    // tenths already lost. The cover is wider than the inside, so no colour shows at its sides.
    m_meter = new LevelMeter(this, twRect(990, 4050, 480, 1545), kMeterDesignColour,
        { twRect(kCoverLeft, 1530, kCoverWidth, kCoverHeight), kCoverBorder, 1, Qt::black },
        LevelMeter::Symbol::WarningFace, Qt::AlignBottom);

    m_speakerButton = new picbtn(this, QStringLiteral("btnpBtnHELP"), twRect(6795, 5085, 1110, 330));
    // The word is read from the game when the sound is played, not when the button is connected,
    // so the speaker follows each new word.
    connect(
        m_speakerButton, &picbtn::Click, this, [this] { playSound([this] { WordSoundPlay(m_game.CurrentWord()); }); });
    m_newButton = new picbtn(this, QStringLiteral("btnpNEW"), twRect(7470, 5085, 1110, 330));
    connect(m_newButton, &picbtn::Click, this, &frmLESSPCWD::NewGame);

    LabelStyle word = textStyle(kSpeltWordPointSize, Qt::black);
    word.alignment = Qt::AlignHCenter | Qt::AlignTop;
    m_hiddenWord = new PLabel(this, QStringLiteral("lblWORDHIDDEN"), twRect(0, 5670, 9930, 765), QString(), word);
    new PLine(this, QStringLiteral("lneLine1"), QPoint(tw(1710), tw(6345)), QPoint(tw(8415), tw(6345)), Qt::black,
        Qt::DotLine);

    // Made before the letter buttons, so that the panel lies behind them.
    new PShape(this, QStringLiteral("shpShape1"), twRect(-45, 6525, 10230, 1995), kPanelBorder, 1, kPanelFill);
    m_letterButtons = makeLetterButtons(this, kLetterRows[0], kLetterRows[1]);
    for (picbtn* button : m_letterButtons) {
        button->move(button->x() + tw(kLetterColumnShift), button->y());
        connect(button, &picbtn::Click, this, [this, button] { letterClick(button); });
    }
}

void frmLESSPCWD::load()
{
    m_exitButton->SetCAPTION(InterfaceText(TextId::Close));
    m_newButton->SetCAPTION(InterfaceText(TextId::NextPicturesTip));
    m_speakerButton->SetToolTip(InterfaceText(TextId::PictureHelpTip));
    FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), this);
    ButtonSkinLoad(m_speakerButton, QStringLiteral("BTNSPEAKER"));
    m_prompt->showText(InterfaceText(TextId::LetterPlayTip));
    m_hiddenWord->setToolTip(InterfaceText(TextId::FillSpacesPrompt));
    ButtonSkinLoad(m_exitButton, QStringLiteral("BTN"));
    ButtonSkinLoad(m_newButton, QStringLiteral("BTN"));
    // Comes last because it needs the finished board: it covers the meter and sets photo, stars
    // and buttons.
    NewGame();
}

void frmLESSPCWD::NewGame()
{
    m_meter->setCoverTop(tw(kCoverCoveringTop));
    m_game.NewGame(pictureWordsIn(WordDataText(WordVariant, QStringLiteral("PICANDWORDS"))));
    // Without a word the photo box is left as it is, while the label below gets the empty mask.
    if (m_game.inPlay()) {
        m_photo->showWordPhoto(m_game.CurrentWord());
        // While the word is being guessed, the photo is named as a question and not by its word;
        // the win and loss sequences give it the word.
        m_photo->nameAsQuestion();
    }
    m_hiddenWord->showText(m_game.MaskedWord());
    for (picbtn* button : m_letterButtons)
        button->setButtonEnabled(true);
}

void frmLESSPCWD::letterClick(picbtn* button)
{
    // A click held back during a sound can arrive after its button was disabled. Counting it would
    // do harm: a letter guessed twice reveals nothing new and the game takes it as wrong.
    if (isClosed() || !button->buttonEnabled())
        return;
    // Disabled before the guess is checked, because the check may play a sound and let further
    // clicks in.
    button->setButtonEnabled(false);
    CheckSelectedLetter(button->Tag());
}

void frmLESSPCWD::CheckSelectedLetter(const QString& letter)
{
    const PicAndWordsGame::Guess guess = m_game.CheckSelectedLetter(letter);
    if (!guess.counted)
        return;
    // Must come before winSequence: wordToSpeak reads this label, which has to show the whole word
    // by then.
    m_hiddenWord->showText(m_game.MaskedWord());
    if (guess.won) {
        winSequence(); // the completing letter plays no effect and leaves the meter alone
        return;
    }
    // Only a right letter plays the effect here; a wrong one goes straight on to the meter. A
    // false result ends the handler before it touches a board that may have changed.
    if (guess.right && !playSound(EffectButton))
        return;
    // Drawn before the loss dialog, so the tenth wrong letter shows on the meter first.
    showMeter();
    if (guess.lost)
        lossSequence();
}

void frmLESSPCWD::showMeter()
{
    // The cover slides down a tenth of the inside per wrong letter. Dividing by 10.0 keeps the
    // fraction for rounding: with an inside 103 high, 3 wrong letters give 30.9 and so 31, where
    // whole-number division would give 30.
    m_meter->setCoverTop(qRound(m_game.WrongGuesses() * m_meter->insideHeight() / 10.0));
    if (const std::optional<QColor> colour = PicAndWordsGame::meterColour(m_game.WrongGuesses()))
        m_meter->setInsideColour(*colour);
}

void frmLESSPCWD::winSequence()
{
    m_photo->nameByWord(m_game.CurrentWord());
    // A new word is drawn only on true; otherwise the game was closed or has already moved on.
    if (rightAnswerSequence(m_photo->pixmap(), QStringLiteral("The word was ") + m_game.CurrentWord()))
        NewGame();
}

void frmLESSPCWD::lossSequence()
{
    m_photo->nameByWord(m_game.CurrentWord()); // the dialog tells the word now
    if (wrongAnswerSequence(m_photo->pixmap(), QStringLiteral("The word was ") + m_game.CurrentWord()))
        NewGame(); // the wrong letters start again at 0
}

QString frmLESSPCWD::wordToSpeak() const
{
    return m_hiddenWord->text();
}
