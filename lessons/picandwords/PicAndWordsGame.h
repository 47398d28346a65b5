// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the pictures-and-words game, without widgets: which word comes next, the word
// as the learner sees it (one star per hidden letter, spaces as spaces), the letters guessed,
// the wrong letters counted against the danger meter, and when the word is won or lost.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>

class PicAndWordsGame {
public:
    // The wrong letter that loses the word.
    static constexpr int kWrongLetterLimit = 10;

    // Chooses the next word of `words` (the picture-word list, word number N at index N - 1) and
    // starts it: every letter hidden, no wrong letter. No number comes twice until all numbers
    // but one have been drawn; then the record starts afresh, so the number left over may come
    // first in the new cycle. An empty list leaves the game without a word.
    void NewGame(const QStringList& words);

    // What one guessed letter did.
    struct Guess {
        bool counted = false; // false when no word is in play (won, lost or none drawn)
        bool right = false; // the letter occurs in the word: every place is now revealed
        bool won = false; // the whole word is revealed
        bool lost = false; // the tenth wrong letter (only when not won)
    };
    // Reveals every place where `letter` (one character) occurs, compared without regard to
    // case, each place in the word's own case; a letter that is not in the word counts as wrong.
    // The win is tested before the loss.
    Guess CheckSelectedLetter(const QString& letter);

    QString CurrentWord() const { return m_currentWord; }
    QString MaskedWord() const { return m_maskedWord; }
    int WrongGuesses() const { return m_wrongGuesses; }
    int wordNumber() const { return m_wordNumber; } // 1-based; 0 when no word is drawn
    const std::set<int>& UsedWordNumbers() const { return m_usedWordNumbers; }
    // True while the current word can still take letters.
    bool inPlay() const { return m_inPlay; }
    // Changes with every new word; a handler that let events run compares it to see whether
    // the word it was working on is still the one in play.
    int serial() const { return m_serial; }

    // The colour of the danger meter after `wrongGuesses` wrong letters: green to red from 0 to
    // 9; nothing at 10 and beyond (the meter keeps the colour it has).
    static std::optional<QColor> meterColour(int wrongGuesses);

private:
    int drawWordNumber(int wordCount);

    QString m_currentWord;
    QString m_maskedWord;
    int m_wrongGuesses = 0;
    int m_wordNumber = 0;
    std::set<int> m_usedWordNumbers;
    bool m_inPlay = false;
    int m_serial = 0;
};
