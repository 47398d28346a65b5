// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten-in-a-row dialog: "Well Done!" blinking, two fixed lines and OK; the only feedback
// dialog with a close box, which acts like OK. Plays the "BELLHIGH" effect while it is
// created. See FeedbackDialog.h for how to show it.

#include "dialogs/FeedbackDialog.h"

class frmMSGCRT10 : public FeedbackDialog {
    Q_OBJECT
public:
    explicit frmMSGCRT10(QWidget* owner = nullptr);

protected:
    ~frmMSGCRT10() override;

private:
    PLabel* const m_headline;
    PLabel* const m_message;
    PLabel* const m_runNote;
    picbtn* const m_okButton;
};
