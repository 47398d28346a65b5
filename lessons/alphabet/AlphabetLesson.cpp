// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/alphabet/AlphabetLesson.h"

#include "lessons/common/LessonTexts.h"

// The page always stays within 1..wordCount (1 when the count is unknown), even when a count
// read for another letter arrives between two clicks.

QString AlphabetLesson::letterAt(int index)
{
    if (index < 0 || index >= kLetterCount)
        return {};
    return QString(QChar(u'A' + index));
}

void AlphabetLesson::open()
{
    chooseLetter(QStringLiteral("A"));
}

void AlphabetLesson::chooseLetter(const QString& letter)
{
    m_letter = letter;
    m_page = 1;
}

void AlphabetLesson::back(int wordCount)
{
    const int last = qMax(wordCount, 1);
    m_page = (m_page <= 1 || m_page > last) ? last : m_page - 1;
}

void AlphabetLesson::next(int wordCount)
{
    const int last = qMax(wordCount, 1);
    m_page = (m_page >= last || m_page < 1) ? 1 : m_page + 1;
}

QString AlphabetLesson::counterText(int page, int wordCount)
{
    return countText(page, wordCount);
}

QString AlphabetLesson::spokenWord(const QString& letterTitle, const QString& restTitle)
{
    return letterTitle + restTitle;
}
