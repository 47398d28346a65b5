// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wrong-answer dialog: "Sorry that is wrong", the caller's message, a centre photo (shown)
// and a pair of side photos (hidden until the caller shows them), and OK. Plays the "LOOSE"
// effect as the last step of its creation. See FeedbackDialog.h for how to show it.

#include "dialogs/FeedbackDialog.h"

class frmMSGWRONG : public FeedbackDialog {
    Q_OBJECT
public:
    explicit frmMSGWRONG(QWidget* owner = nullptr);

    // The centre photo; a null picture leaves it empty.
    void setPhoto(const QPixmap& photo);
    // Hides the centre photo and shows the two photos of a pair side by side.
    void setPairPhotos(const QPixmap& left, const QPixmap& right);
    // The message line; " Word was" until it is set.
    void setMessage(const QString& message);

protected:
    ~frmMSGWRONG() override;

private:
    PLabel* const m_headline;
    PLabel* const m_message;
    QLabel* const m_photo; // centre photo, shown
    QLabel* const m_leftPhoto; // left photo of a pair, hidden
    QLabel* const m_rightPhoto; // right photo of a pair, hidden
    picbtn* const m_okButton;
};
