// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson that exists only in the test build: one caption and a Close button. It is added as a
// sixth activity the way docs/architecture.md describes, without a change to the shell.

#include "lessons/common/LessonForm.h"

class PLabel;
class picbtn;

class frmLESSSAMPLE : public LessonForm {
    Q_OBJECT
public:
    static constexpr FormId kFormId { "frmLESSSAMPLE" };

    explicit frmLESSSAMPLE(QWidget* frame);

private:
    PLabel* m_caption = nullptr;
    picbtn* m_exitButton = nullptr;
};
