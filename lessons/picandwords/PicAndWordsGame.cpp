// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/picandwords/PicAndWordsGame.h"

#include "content/WordData.h"
#include "core/Random.h"

namespace {

// Keeps the state of one hidden-word round and the record of words already drawn. NewGame picks a
// word and builds a mask of stars from it; CheckSelectedLetter copies matching letters from the
// word into the mask, so the round is won once both strings are equal. A win or a loss clears
// m_inPlay, and later letters then come back uncounted.
const QChar kSpace = QLatin1Char(' ');
const QChar kHidden = QLatin1Char('*');

} // namespace

int PicAndWordsGame::drawWordNumber(int wordCount)
{
    // Draws until a free number turns up. The record is emptied before the test, so a free number
    // exists on each pass: with 3 words and 1 and 2 used, the size 2 reaches 3 - 1, the record is
    // cleared and any number is taken, even the last one. wordCount must be at least 1, which
    // NewGame ensures.
    for (;;) {
        const int number = 1 + Random::below(wordCount);
        // At least rather than exactly all but one: a record can never block every number.
        if (int(m_usedWordNumbers.size()) >= wordCount - 1)
            m_usedWordNumbers.clear();
        if (m_usedWordNumbers.empty() || !m_usedWordNumbers.count(number))
            return number;
    }
}

void PicAndWordsGame::NewGame(const QStringList& words)
{
    // Raised for an empty list too, so a handler that compares serials notices that its word is
    // gone.
    ++m_serial;
    m_wrongGuesses = 0;
    if (words.isEmpty()) {
        m_currentWord.clear();
        m_maskedWord.clear();
        m_wordNumber = 0;
        m_inPlay = false;
        return;
    }
    m_wordNumber = drawWordNumber(int(words.size()));
    m_usedWordNumbers.insert(m_wordNumber);
    m_currentWord = words.at(m_wordNumber - 1);
    m_maskedWord = m_currentWord;
    for (QChar& c : m_maskedWord)
        c = c == kSpace ? kSpace : kHidden;
    m_inPlay = true;
}

PicAndWordsGame::Guess PicAndWordsGame::CheckSelectedLetter(const QString& letter)
{
    Guess guess;
    if (!m_inPlay || letter.size() != 1)
        return guess;
    guess.counted = true;
    const QString before = m_maskedWord;
    const QChar wanted = letter.at(0).toUpper();
    // With "Apple" and the letter P, "*****" becomes "*pp**".
    for (qsizetype p = 0; p < m_currentWord.size(); ++p)
        if (m_currentWord.at(p).toUpper() == wanted)
            m_maskedWord[p] = m_currentWord.at(p);
    // A letter that reveals nothing new is wrong (the letter buttons never offer one twice).
    guess.right = m_maskedWord != before;
    if (!guess.right)
        ++m_wrongGuesses;
    if (m_maskedWord == m_currentWord) {
        guess.won = true;
        m_inPlay = false;
        return guess;
    }
    if (m_wrongGuesses >= kWrongLetterLimit) {
        guess.lost = true;
        m_inPlay = false;
    }
    return guess;
}

std::optional<QColor> PicAndWordsGame::meterColour(int wrongGuesses)
{
    static const QRgb colours[kWrongLetterLimit] = {
        0x00FF00,
        0x00FF00,
        0xABEF50,
        0xECEC53,
        0xF9F571,
        0xEDD152,
        0xEEBB51,
        0xF98146,
        0xF85947,
        0xFF0000,
    };
    // Keeps the index inside the table: 9 gives the last entry, 10 gives no colour.
    if (wrongGuesses < 0 || wrongGuesses >= kWrongLetterLimit)
        return std::nullopt;
    return QColor(colours[wrongGuesses]);
}
