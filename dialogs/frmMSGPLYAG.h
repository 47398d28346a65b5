// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play-again question: "Would you like to play again?" with Yes and No. Its answer is the
// shared PlayAgain: true from creation, true after Yes, false after No; a close request or
// Escape answers No. See FeedbackDialog.h for how to show it.

#include "dialogs/FeedbackDialog.h"

class frmMSGPLYAG : public FeedbackDialog {
    Q_OBJECT
public:
    explicit frmMSGPLYAG(QWidget* owner = nullptr);

protected:
    ~frmMSGPLYAG() override;
    void defaultAnswer() override;

private:
    void answer(bool playAgain);

    PLabel* const m_question;
    picbtn* const m_yesButton;
    picbtn* const m_noButton;
};
