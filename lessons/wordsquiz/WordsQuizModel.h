// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the words quiz, without widgets: which word of the subject is asked, which five
// words stand on the buttons, and the run of right answers shown by the level bar.
//
// Every draw is uniform: the word asked is any word of the subject, never the one just asked;
// the wrong words on the buttons are distinct words of the subject other than the one asked;
// the right word stands on any of the filled buttons. A subject of fewer than five words fills
// as many buttons as it has words.

#include <QString>
#include <QStringList>
#include <array>

class WordsQuizModel {
public:
    static constexpr int kButtonCount = 5;
    static constexpr int kRunLength = 10; // right answers in a row that fill the level bar

    // The run of right answers starts at `correctRun` (the run kept from earlier quizzes).
    explicit WordsQuizModel(int correctRun = 0);

    // Reads the block of `subjectKey` from `subjectLists`, the text of the subject lists
    // (every line end written as "|").
    void loadSubject(const QString& subjectKey, const QString& subjectLists);
    // Takes the words of a subject as given.
    void setWords(const QStringList& words);

    const QStringList& words() const { return m_words; }
    int SubjectWordCount() const { return int(m_words.size()); }
    // Position of the word asked, from 1; 0 while nothing is asked (a subject without words).
    int TargetIndex() const { return m_targetIndex; }
    // The word asked, as written in the data ("Black shoe"); empty while nothing is asked.
    QString TargetWord() const;

    // The question at opening: any word of the subject, then the buttons.
    void firstQuestion();
    // The next question: any word but the one asked now (when the subject has another), then
    // the buttons.
    void NextQuestion();

    // The captions of the five buttons; an empty caption is a button left unfilled.
    const std::array<QString, kButtonCount>& buttonWords() const { return m_buttons; }
    // The button that holds the word asked (-1 while nothing is asked).
    int targetButton() const { return m_targetButton; }
    bool isRight(const QString& caption) const;

    // Right answers in a row, 0 to kRunLength. The view keeps it (`Session.wordsQuizRun`, core)
    // for the whole run of the program, across closing and reopening the quiz
    // and across subjects.
    int CorrectRun() const { return m_correctRun; }
    // One more right answer; returns the new run.
    int addRightAnswer();
    // A wrong answer, or the end of a full run: back to 0.
    void resetRun();

private:
    void askWord(int index);
    void fillButtons();

    QStringList m_words;
    int m_targetIndex = 0;
    std::array<QString, kButtonCount> m_buttons;
    int m_targetButton = -1;
    int m_correctRun = 0;
};

// The height in twips by which one right answer raises the level bar: a tenth of the bar's inner
// height, rounded to the nearest whole number with halves to even (1485 gives 148).
int LevelStep(int innerHeightTwips);
