// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/pairs/PairsGame.h"

#include <QSet>

#include "content/WordData.h"
#include "core/Random.h"

namespace {

constexpr int kLetterCount = 26;
// Draws for one card before it is left without a word (only letter data with fewer than six
// different words can need this many).
constexpr int kDrawAttempts = 1000;

} // namespace

void PairsGame::faceDownAll()
{
    for (Card& card : m_cards) {
        card.faceUp = false;
        card.enabled = true;
        card.found = false;
    }
}

// One letter, then one of that letter's own words, all equally likely. Nothing when the letter
// has no word in the data.
std::optional<QString> PairsGame::drawWord(const QString& letterData)
{
    const QString letter(QChar(u'A' + Random::below(kLetterCount)));
    const LetterEntry block = letterPictureWalk(letter, 1, letterData);
    if (!block.entryFound)
        return std::nullopt;
    const int position = 1 + Random::below(block.count);
    const LetterEntry entry = position == 1 ? block : letterPictureWalk(letter, position, letterData);
    if (!entry.entryFound)
        return std::nullopt;
    return entry.word;
}

void PairsGame::DealCards(const QString& letterData)
{
    ++m_serial;
    faceDownAll();
    m_turnClicks = 0;
    m_pairsFound = 0;
    m_matchedWord.clear();
    m_resolving = false;

    QSet<QString> used;
    for (int i = 0; i < kPairCount; ++i) {
        Card& card = m_cards[i];
        card.word.clear();
        card.tag.clear();
        for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
            const std::optional<QString> word = drawWord(letterData);
            if (!word || used.contains(wordWithoutBlanks(*word)))
                continue;
            card.word = *word;
            card.tag = wordWithoutBlanks(*word);
            used.insert(card.tag);
            break;
        }
    }

    // The copies: a random order of cards 0 to 5, each used once.
    QSet<int> copied;
    for (int i = kPairCount; i < kCardCount; ++i) {
        int j;
        do
            j = Random::below(kPairCount);
        while (copied.contains(j));
        copied.insert(j);
        m_cards[i].word = m_cards[j].word;
        m_cards[i].tag = m_cards[j].tag;
    }
}

PairsGame::Turn PairsGame::turnCard(int index)
{
    if (index < 0 || index >= kCardCount || !m_cards[index].enabled || m_resolving)
        return Turn::Ignored;
    ++m_serial;
    m_cards[index].enabled = false;
    ++m_turnClicks;
    if (m_turnClicks <= 2) {
        m_cards[index].faceUp = true;
        // A click given while the second card's sound plays waits for the compare: it must not
        // be taken for a third card.
        m_resolving = m_turnClicks == 2;
        return Turn::Turned;
    }
    // Two cards were up without making a pair (one of them carries no word): start the turn
    // afresh with every card face down.
    faceDownAll();
    m_turnClicks = 0;
    return Turn::Cleared;
}

std::optional<PairsGame::Pair> PairsGame::turnedPair()
{
    if (m_turnClicks != 2 || !m_resolving)
        return std::nullopt;
    m_resolving = false;
    Pair pair;
    for (int i = 0; i < kCardCount; ++i) {
        const Card& card = m_cards[i];
        if (card.found || !card.faceUp || card.enabled || card.tag.isEmpty())
            continue;
        if (pair.a < 0) {
            pair.a = i;
        } else {
            pair.b = i;
            break;
        }
    }
    if (pair.b < 0)
        return std::nullopt;
    m_matchedWord = m_cards[pair.b].tag;
    pair.match = m_matchedWord == m_cards[pair.a].tag;
    m_resolving = true;
    return pair;
}

void PairsGame::turnBack(const Pair& pair)
{
    ++m_serial;
    m_turnClicks = 0;
    m_resolving = false;
    for (int i : { pair.a, pair.b }) {
        m_cards[i].faceUp = false;
        m_cards[i].enabled = true;
    }
}

bool PairsGame::keepPair(const Pair& pair)
{
    ++m_serial;
    for (int i : { pair.a, pair.b })
        m_cards[i].found = true;
    m_turnClicks = 0;
    m_resolving = false;
    ++m_pairsFound;
    return m_pairsFound == kPairCount;
}
