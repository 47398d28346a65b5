// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the match-pairs game, without widgets: the deal of six word pairs from the
// letter data, turning two cards per turn, comparing them, keeping found pairs and counting
// them up to the sixth.

#include <QString>
#include <array>
#include <optional>

class PairsGame {
public:
    static constexpr int kCardCount = 12;
    static constexpr int kPairCount = 6;

    struct Card {
        QString word; // the word as in the letter data ("Ice cream"); empty when none was dealt
        QString tag; // the word without its blanks ("Icecream"): what is compared
        bool faceUp = false; // its photo is shown
        bool enabled = true; // it takes a click
        bool found = false; // part of a found pair (framed in yellow)
    };

    // Turns every card face down and deals six new pairs: six different words of `letterData`
    // (the letter data as text, every line end written as "|") on cards 0 to 5, each drawn as a
    // letter and then one of that letter's own words, all equally likely; cards 6 to 11 hold
    // the same six words in a random order. Starts the deal with no card turned and no pair
    // found.
    void DealCards(const QString& letterData);

    // What a click on a card did.
    enum class Turn {
        Ignored, // the card was turned or found already, or a turn is being resolved
        Turned, // the card is face up now, as the first or second card of the turn
        Cleared, // a third card while two were up: every card face down again (words kept)
    };
    Turn turnCard(int index);

    // The two cards up in this turn, lower index first, found by looking at the cards in index
    // order (turned, not found, carrying a word); nothing when there are not two. From the second
    // card's turn the turn is being resolved and further clicks are ignored: until this look
    // finds no pair (the next click then clears the board), or until turnBack or keepPair.
    struct Pair {
        int a = -1; // the lower-numbered card
        int b = -1; // the other card, whose word is MatchedWord
        bool match = false;
    };
    std::optional<Pair> turnedPair();
    // Ends a turn of two different cards: both face down again.
    void turnBack(const Pair& pair);
    // Ends a turn of a matching pair: both stay face up, found. True when it was the sixth pair.
    bool keepPair(const Pair& pair);

    const Card& cardAt(int index) const { return m_cards.at(index); }
    int TurnClicks() const { return m_turnClicks; }
    int PairsFound() const { return m_pairsFound; }
    QString MatchedWord() const { return m_matchedWord; }
    // Changes with every deal, click and end of turn: a handler that let events run compares it
    // to see whether the board is still as it left it.
    int serial() const { return m_serial; }

private:
    void faceDownAll();
    std::optional<QString> drawWord(const QString& letterData);

    std::array<Card, kCardCount> m_cards;
    int m_turnClicks = 0;
    int m_pairsFound = 0;
    QString m_matchedWord;
    bool m_resolving = false;
    int m_serial = 0;
};
