// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/wordsquiz/WordsQuizModel.h"

#include "content/WordData.h"
#include "core/Random.h"

WordsQuizModel::WordsQuizModel(int correctRun) : m_correctRun(qBound(0, correctRun, kRunLength))
{
}

void WordsQuizModel::loadSubject(const QString& subjectKey, const QString& subjectLists)
{
    setWords(subjectWordsIn(subjectKey, subjectLists).words);
}

void WordsQuizModel::setWords(const QStringList& words)
{
    m_words = words;
    m_targetIndex = 0;
    m_buttons = {};
    m_targetButton = -1;
}

QString WordsQuizModel::TargetWord() const
{
    return m_targetIndex > 0 ? m_words.at(m_targetIndex - 1) : QString();
}

void WordsQuizModel::firstQuestion()
{
    askWord(m_words.isEmpty() ? 0 : Random::below(SubjectWordCount()) + 1);
}

void WordsQuizModel::NextQuestion()
{
    const int count = SubjectWordCount();
    if (count < 2 || m_targetIndex < 1) {
        firstQuestion();
        return;
    }
    // Any of the other count - 1 words: draw among them and step over the one asked now.
    int index = Random::below(count - 1) + 1;
    if (index >= m_targetIndex)
        ++index;
    askWord(index);
}

void WordsQuizModel::askWord(int index)
{
    m_targetIndex = index;
    fillButtons();
}

void WordsQuizModel::fillButtons()
{
    m_buttons = {};
    m_targetButton = -1;
    const QString target = TargetWord();
    if (target.isEmpty())
        return;

    // The wrong words: distinct words of the subject other than the one asked.
    QStringList others;
    for (const QString& word : m_words)
        if (word != target && !others.contains(word))
            others << word;
    const int wrongCount = qMin(int(others.size()), kButtonCount - 1);
    for (int k = 0; k < wrongCount; ++k) {
        const int pick = k + Random::below(int(others.size()) - k);
        others.swapItemsAt(k, pick);
    }

    // The right word on any of the filled buttons, the wrong words on the rest in drawn order.
    const int filled = wrongCount + 1;
    m_targetButton = Random::below(filled);
    for (int button = 0, k = 0; button < filled; ++button)
        m_buttons[button] = button == m_targetButton ? target : others.at(k++);
}

bool WordsQuizModel::isRight(const QString& caption) const
{
    return m_targetIndex > 0 && caption == TargetWord();
}

int WordsQuizModel::addRightAnswer()
{
    m_correctRun = qMin(m_correctRun + 1, kRunLength);
    return m_correctRun;
}

void WordsQuizModel::resetRun()
{
    m_correctRun = 0;
}

int LevelStep(int innerHeightTwips)
{
    int step = innerHeightTwips / 10;
    const int rest = innerHeightTwips % 10;
    if (rest > 5 || (rest == 5 && step % 2 == 1))
        ++step;
    return step;
}
