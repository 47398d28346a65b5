// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the alphabet lesson, without widgets: which letter and which of its words are
// on show, how BACK and NEXT wrap round, the counter text, and the word to speak.

#include <QString>

class AlphabetLesson {
public:
    static constexpr int kLetterCount = 26;

    // The letter of letter button `index` (0 = "A" ... 25 = "Z"); empty outside 0..25.
    static QString letterAt(int index);

    QString CurrentLetter() const { return m_letter; }
    int CurrentPage() const { return m_page; }

    // Every opening starts at word 1 of "A", whatever was shown before.
    void open();
    // Word 1 of `letter`, also when it is the letter already on show.
    void chooseLetter(const QString& letter);
    // The previous word; from word 1 to the last. `wordCount` is the letter's count as last read.
    void back(int wordCount);
    // The next word; from the last word to word 1.
    void next(int wordCount);

    // "3 of 13".
    static QString counterText(int page, int wordCount);
    // The word as the two title labels show it, letter and rest ("A" + "irplane", "X" + " ray").
    static QString spokenWord(const QString& letterTitle, const QString& restTitle);

private:
    QString m_letter = QStringLiteral("A");
    int m_page = 1;
};
