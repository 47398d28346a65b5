// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alphabet lesson: for the chosen letter, one word at a time with its big title, photo,
// three sentences and the counter "n of N"; 26 letter buttons, BACK and NEXT (wrapping round),
// the speaker button and Close. Everything comes from the letter data of the word set in use.
//
// Choosing a letter speaks the letter and then the word; paging and the speaker button speak
// the word. The word spoken is always the one the title labels show at that moment. A click
// given while a sound plays is handled when that sound has ended; every handler stops after a
// sound when the lesson has been closed meanwhile.

#include <array>

#include "controls/FormKit.h"
#include "lessons/alphabet/AlphabetLesson.h"
#include "lessons/common/LessonForm.h"

class PhotoBox;
class picbtn;

class frmLESSALPH : public LessonForm {
    Q_OBJECT
public:
    static constexpr FormId kFormId { "frmLESSALPH" };

    explicit frmLESSALPH(QWidget* frame);

    // Speaks as if letter button 0 had been clicked: "A", then its first word.
    void opened() override;

    // Shows word `index` (from 1) of `letter`: big letter, rest of the word placed after it,
    // photo, sentences; writes the letter's count to CurrentWordCount. A letter without data
    // changes nothing; an index outside the letter's words changes only the big letter.
    void LetterWordShow(const QString& letter, int index);

    const AlphabetLesson& lesson() const { return m_lesson; }

private:
    void buildLayout();
    void dress();

    void chooseLetter(const QString& letter);
    void ShowCurrentWord();
    void speakShownWord();
    void back();
    void next();

    void setCounter(int page);
    void placeWordTitles();
    void placeSentences();

    AlphabetLesson m_lesson;

    std::array<PLabel*, 2> m_letterTitles {};
    std::array<PLabel*, 2> m_restTitles {};
    std::array<PLabel*, 3> m_sentences {};
    PhotoBox* m_photo = nullptr;
    PLabel* m_counter = nullptr;
    picbtn* m_exitButton = nullptr;
    picbtn* m_speakerButton = nullptr;
    picbtn* m_backButton = nullptr;
    picbtn* m_nextButton = nullptr;
    std::array<picbtn*, AlphabetLesson::kLetterCount> m_letterButtons {};
};
