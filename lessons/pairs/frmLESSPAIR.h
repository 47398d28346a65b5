// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match-pairs game: twelve face-down cards holding six word photos, each twice. The learner
// turns two cards per turn: a pair brings the right-answer dialog while its word is spoken and
// stays face up framed in yellow; two different cards bring the wrong-answer dialog with both
// photos and turn face down again. After the sixth pair the play-again question deals anew or
// goes back to the main menu. A New-deal button deals afresh at any time.
//
// A click given while a sound plays is handled when that sound has ended; every handler stops
// after a sound or a dialog when the game has been closed meanwhile, or when the board has
// changed in the meantime (a new deal).

#include <array>

#include "lessons/common/LessonForm.h"
#include "lessons/pairs/PairsGame.h"

class PairCard;
class PLabel;
class picbtn;

class frmLESSPAIR : public LessonForm {
    Q_OBJECT
public:
    static constexpr FormId kFormId { "frmLESSPAIR" };

    explicit frmLESSPAIR(QWidget* frame);

    // Turns every card face down and deals six new pairs.
    void DealCards();

    const PairsGame& game() const { return m_game; }

protected:
    int questionSerial() const override { return m_game.serial(); }
    QString wordToSpeak() const override { return m_game.MatchedWord(); }

private:
    void buildLayout();
    void load();

    void cardClick(int index);
    void showCards();
    void mismatchSequence(const PairsGame::Pair& pair);
    void matchSequence(const PairsGame::Pair& pair);
    void playAgainQuestion();

    PairsGame m_game;

    std::array<PairCard*, PairsGame::kCardCount> m_cards {};
    PLabel* m_prompt = nullptr;
    picbtn* m_exitButton = nullptr;
    picbtn* m_newButton = nullptr;
};
