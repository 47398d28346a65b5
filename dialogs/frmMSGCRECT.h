#pragma once
// The right-answer dialog: "You are correct !" blinking, the caller's message and word photo,
// and OK. Plays the "WIN" effect while it is created. See FeedbackDialog.h for how to show it.

#include "dialogs/FeedbackDialog.h"

class frmMSGCRECT : public FeedbackDialog {
    Q_OBJECT
public:
    explicit frmMSGCRECT(QWidget* owner = nullptr);

    PLabel* const lblCORRECT;
    PLabel* const lblWordWas;  // the message line; " Word Was" until the caller sets it
    QLabel* const imgPICTURE;  // the word photo, set by the caller
    picbtn* const btnpOK;

protected:
    ~frmMSGCRECT() override;
};
