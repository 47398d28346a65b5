// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words menu: ten subject photos. Pointing at one writes the subject's name large across the
// top; releasing any mouse button on it opens the words quiz for that subject. Close returns to
// the main menu. A close request from outside acts as Close unless a subject has been chosen.

#include <array>

#include "lessons/common/LessonForm.h"

class PLabel;
class picbtn;

class frmLESSWRDM : public LessonForm {
    Q_OBJECT
public:
    static constexpr FormId kFormId { "frmLESSWRDM" };
    // The words quiz, which this menu opens and which returns here (lessons/wordsquiz).
    static constexpr FormId kQuizFormId { "frmLESSWRDS" };

    static constexpr int kSubjectCount = 10;

    explicit frmLESSWRDM(QWidget* frame);

private:
    void load();
    void showSubjectName(int subject);
    void chooseSubject(int subject);

    std::array<picbtn*, kSubjectCount> m_subjectButtons = {};
    PLabel* m_subjectName = nullptr;
    PLabel* m_prompt = nullptr;
    picbtn* m_exitButton = nullptr;
};
