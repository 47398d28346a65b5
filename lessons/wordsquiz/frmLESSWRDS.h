// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words quiz: the photo of a word of the chosen subject and five word buttons; the learner
// clicks the word of the photo. Right answers raise the level bar one step each, ten in a row
// bring the ten-in-a-row dialog; a wrong answer empties the bar and leaves the question for
// another try. NEXT asks another word, the speaker says the word, Close returns to the words
// menu. The subject comes from SubjectTitle and SubjectKey, set by the words menu.

#include <array>

#include "controls/FormKit.h"
#include "lessons/common/LessonForm.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/WordsQuizModel.h"

class LevelMeter;
class PLabel;
class PhotoBox;
class picbtn;

class frmLESSWRDS : public LessonForm {
    Q_OBJECT
public:
    // Opened by the words menu, which names it (lessons/wordsmenu/frmLESSWRDM.h).
    static constexpr FormId kFormId = frmLESSWRDM::kQuizFormId;

    explicit frmLESSWRDS(QWidget* frame);

    const WordsQuizModel& model() const { return m_model; }

    // The level bar's inner height in twips and the rise of one right answer.
    static constexpr int kScaleInnerHeightTwips = 1485;
    static int barStep() { return LevelStep(kScaleInnerHeightTwips); }

protected:
    QString wordToSpeak() const override { return m_model.TargetWord(); }

private:
    void load();
    void showRun();
    void TargetWordShow();
    void WordButtonsFill();
    void showNextQuestion();

    void wordClick(int button);
    void rightAnswer();
    void wrongAnswer();
    void nextClick();
    void helpClick();

    WordsQuizModel m_model;
    bool m_answering = false; // an answer is being handled; further answers wait for its end

    TitlePair m_title;
    picbtn* m_exitButton = nullptr;
    PLabel* m_prompt = nullptr;
    PhotoBox* m_photo = nullptr;
    PLabel* m_counter = nullptr;
    LevelMeter* m_levelBar = nullptr;
    picbtn* m_speakerButton = nullptr;
    picbtn* m_nextButton = nullptr;
    std::array<picbtn*, WordsQuizModel::kButtonCount> m_wordButtons = {};
};
