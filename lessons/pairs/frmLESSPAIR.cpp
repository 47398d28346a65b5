// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/pairs/frmLESSPAIR.h"

#include "content/Sounds.h"
#include "content/WordData.h"
#include "controls/FormKit.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/Navigator.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/common/LessonFonts.h"
#include "lessons/pairs/PairCard.h"

namespace {

// Puts the match-pairs board on screen and turns clicks into game steps, while PairsGame holds the
// rules and the state. buildLayout makes the widgets, load gives them texts and skins and deals
// the first cards, and DealCards hands out words and photos. A click runs through cardClick into
// the game, showCards copies the new state to the widgets, and two turned cards lead to the match
// or mismatch sequence. Sounds and dialogs let other events run, so the code after one goes on
// only when its result allows it.
const QColor kFaceDownBlue(0x28, 0x70, 0xDB);
const QColor kFoundYellow(0xFF, 0xFF, 0x00);

// Sizes and positions are in twips. Columns are 2160 apart and rows 1890, which leaves a gap of 75
// between cards both ways (2160 - 2085 and 1890 - 1815).
constexpr int kCardWidth = 2085, kCardHeight = 1815;
constexpr int kColumnLefts[4] = { 675, 2835, 4995, 7155 };
constexpr int kRowTops[3] = { 2250, 4140, 6030 };
// The card at each place of the grid, row by row.
constexpr int kGrid[3][4] = { { 7, 1, 9, 3 }, { 11, 10, 0, 6 }, { 2, 8, 4, 5 } };

} // namespace

frmLESSPAIR::frmLESSPAIR(QWidget* frame) : LessonForm(frame, kFormId, 10020, 8235)
{
    // The widgets must exist before load, which uses them without a null check.
    buildLayout();
    load();
}

void frmLESSPAIR::buildLayout()
{
    addTitle(
        this, QStringLiteral("lblMatchPairs"), QStringLiteral("lblMATCH"), 225, 180, QStringLiteral("Match Pairs"));
    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), twRect(7605, 450, 1110, 330));
    connect(m_exitButton, &picbtn::Click, this, &frmLESSPAIR::exitLesson);
    m_newButton = new picbtn(this, QStringLiteral("btnpNEW"), twRect(6930, 1530, 1110, 330));
    connect(m_newButton, &picbtn::Click, this, &frmLESSPAIR::DealCards);
    m_prompt = new PLabel(this, QStringLiteral("lblCLICKCARDS"), twRect(855, 1665, 5715, 390), QString(),
        textStyle(kPromptPointSize, Qt::black, true));

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The card number used by the game, not the place on screen: the top left place,
            // number 1 in reading order, holds card 7. The grid must name each number from 0 to 11
            // once, or an entry of m_cards would stay null.
            const int index = kGrid[row][column];
            auto* card = new PairCard(this, index, twRect(kColumnLefts[column], kRowTops[row], kCardWidth, kCardHeight));
            card->setPlace(row * 4 + column + 1, PairsGame::kCardCount); // "card 3 of 12", reading order
            // The number is captured by value, since the loop variable is gone by the time a click
            // arrives.
            connect(card, &PairCard::Click, this, [this, index] { cardClick(index); });
            m_cards[index] = card;
        }
    }
}

void frmLESSPAIR::load()
{
    ButtonSkinLoad(m_exitButton, QStringLiteral("BTN"));
    ButtonSkinLoad(m_newButton, QStringLiteral("BTN"));
    FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), this);
    m_exitButton->SetCAPTION(InterfaceText(TextId::Close));
    m_prompt->showText(InterfaceText(TextId::PairsPrompt));
    m_newButton->SetCAPTION(InterfaceText(TextId::NextPicturesTip));
    for (PairCard* card : m_cards)
        card->setToolTip(InterfaceText(TextId::SeePictureTip));
    DealCards();
}

void frmLESSPAIR::DealCards()
{
    m_game.DealCards(WordDataText(WordVariant, QStringLiteral("INF")));
    for (int i = 0; i < PairsGame::kCardCount; ++i) {
        PairCard* card = m_cards[i];
        card->setCursor(handCursor());
        // A word whose photo cannot be loaded leaves the card blank; it can still be matched.
        const PairsGame::Card& dealt = m_game.cardAt(i);
        card->setWord(dealt.word);
        // An empty word gets an empty photo name, so no resource name is looked up for it.
        card->setPhoto(dealt.word.isEmpty() ? QString() : WordResourceName(dealt.word));
    }
    showCards();
}

// Shows every card as the game has it: photo shown or hidden, colour, enabled.
void frmLESSPAIR::showCards()
{
    // All cards are written each time, so callers need not know which ones a game step has
    // changed.
    for (int i = 0; i < PairsGame::kCardCount; ++i) {
        const PairsGame::Card& state = m_game.cardAt(i);
        PairCard* card = m_cards[i];
        card->setFaceUp(state.faceUp);
        card->setColour(state.found ? kFoundYellow : kFaceDownBlue);
        card->setCardEnabled(state.enabled);
    }
}

void frmLESSPAIR::cardClick(int index)
{
    if (isClosed())
        return;
    const PairsGame::Turn turn = m_game.turnCard(index);
    // Shown before the sound, so the learner sees the photo while the effect plays.
    showCards();
    if (turn != PairsGame::Turn::Turned)
        return;
    // A click or a new deal handled during the sound has moved the game on: its own handler
    // carries on from there.
    if (!playSound(EffectClick))
        return;
    // The pair is asked for again after the sound instead of being remembered from before it. With
    // no pair complete, the handler just ends and waits for the next click.
    if (const std::optional<PairsGame::Pair> pair = m_game.turnedPair()) {
        if (pair->match)
            matchSequence(*pair);
        else
            mismatchSequence(*pair);
    }
}

void frmLESSPAIR::mismatchSequence(const PairsGame::Pair& pair)
{
    // The words as the data writes them, spaces kept; the game compares them without.
    const QString message = QStringLiteral("You have found  ") + m_game.cardAt(pair.a).word + QStringLiteral(" and ")
        + m_game.cardAt(pair.b).word;
    if (!wrongPairSequence(m_cards[pair.a]->imgMATCH->pixmap(), m_cards[pair.b]->imgMATCH->pixmap(), message))
        return;
    // The cards turn back only after the dialog, so both photos stay visible on the board while it
    // is up.
    m_game.turnBack(pair);
    showCards();
}

void frmLESSPAIR::matchSequence(const PairsGame::Pair& pair)
{
    const QString message = QStringLiteral("You have found ") + m_game.cardAt(pair.b).word;
    if (!rightAnswerSequence(m_cards[pair.b]->imgMATCH->pixmap(), message))
        return;
    // True when this pair completes the board. The cards are redrawn before the question, so the
    // last pair already stands in yellow behind it.
    const bool sixthPair = m_game.keepPair(pair);
    showCards();
    if (sixthPair)
        playAgainQuestion();
}

void frmLESSPAIR::playAgainQuestion()
{
    // Three outcomes: no value means there is no answer to act on and nothing more is done, true
    // deals again, false leaves the lesson.
    const std::optional<bool> again = playAgainSequence();
    if (!again)
        return;
    if (*again)
        DealCards();
    else
        exitLesson();
}
