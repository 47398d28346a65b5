#pragma once
// The wrong-answer dialog: "Sorry that is wrong", the caller's message, a centre photo (shown)
// and a pair of side photos (hidden until the caller shows them), and OK. Plays the "LOOSE"
// effect as the last step of its creation. See FeedbackDialog.h for how to show it.

#include "dialogs/FeedbackDialog.h"

class frmMSGWRONG : public FeedbackDialog {
    Q_OBJECT
public:
    explicit frmMSGWRONG(QWidget* owner = nullptr);

    PLabel* const lblWRONG;
    PLabel* const lblWordWasfrmMSGWRONG; // the message line; " Word was" until the caller sets it
    QLabel* const imgPICTURE;            // centre photo, shown
    QLabel* const imgPICTUREA;           // left photo of a pair, hidden
    QLabel* const imgPICTUREB;           // right photo of a pair, hidden
    picbtn* const btnpOK;

protected:
    ~frmMSGWRONG() override;
};
