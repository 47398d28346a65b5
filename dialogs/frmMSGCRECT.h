// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right-answer dialog: "You are correct !" blinking, the caller's message and word photo,
// and OK. Plays the "WIN" effect while it is created. See FeedbackDialog.h for how to show it.

#include "dialogs/FeedbackDialog.h"

class frmMSGCRECT : public FeedbackDialog {
    Q_OBJECT
public:
    explicit frmMSGCRECT(QWidget* owner = nullptr);

    // The word photo; a null picture leaves the photo empty.
    void setPhoto(const QPixmap& photo);
    // The message line; " Word Was" until it is set.
    void setMessage(const QString& message);

protected:
    ~frmMSGCRECT() override;

private:
    PLabel* const m_headline;
    PLabel* const m_message;
    QLabel* const m_photo;
    picbtn* const m_okButton;
};
