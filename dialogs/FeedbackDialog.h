// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the four feedback dialogs share: a fixed-size window titled with the program title,
// centred on the screen, the "MSGBOX" background, the blue frame shpWINDOW, labels in the
// designed font, framed photos, picture buttons, the blinking headline and the modal run.
//
// A dialog is made with `new` (the destructor is protected), runs its effect as it is made, and
// is never touched after exec() returns; PlayAgain (frmMSGPLYAG) is a shared value and stays
// readable afterwards. The protocol around it is "Re-entrancy" in docs/architecture.md;
// lessons/common/LessonForm follows it for every lesson (feedbackSequence).

#include <QDialog>
#include <QLabel>
#include <QPointer>

#include "controls/FormKit.h"

class QTimer;
class picbtn;

class FeedbackDialog : public QDialog {
    Q_OBJECT
public:
    // The window-manager close request and Escape give the dialog's default answer.
    void reject() override;

protected:
    // `designTwips` is the window's inner size; `frameTwips` the outline shpWINDOW. A dialog
    // with `closeBox` has the title bar's close button; the others close only by their buttons.
    FeedbackDialog(QWidget* owner, const QString& objectName, QSize designTwips, QRect frameTwips, bool closeBox);
    ~FeedbackDialog() override;

    // What a close request and Escape do: the OK button's action unless a dialog says otherwise.
    virtual void defaultAnswer();

    // A centred "Comic Sans MS" label; a `fitToText` label takes the width of its text and
    // keeps the centre of its designed box.
    // An `outline` colour draws the letters with a dark rim.
    PLabel* addLabel(const QString& name, QRect twips, const QString& text, qreal pointSize,
        const QColor& color = Qt::black, bool fitToText = false, bool wordWrap = false,
        const QColor& outline = QColor());
    // A photo with a single-line border that stretches its picture to its size.
    QLabel* addPhoto(const QString& name, QRect twips);
    picbtn* addButton(const QString& name, QRect twips);
    // The OK button: closes the dialog. It is the dialog's default button.
    picbtn* addOkButton(QRect twips);
    // The button that has the keyboard focus when the dialog opens, however it was opened, so
    // that Enter answers at once (no focus ring shows for a mouse user).
    void setDefaultButton(picbtn* button) { m_defaultButton = button; }

    // The headline lblCORRECT, white at design, and its timer tmrANIM (1000 ms, stopped):
    // each tick turns a blue headline white and any other colour blue.
    PLabel* addBlinkingHeadline(QRect twips, const QString& text);
    void startBlinking(); // starts tmrANIM

    void loadBackground(); // FormBackgroundLoad("MSGBOX", "DIALOG", dialog)

    // Closes the dialog (and so destroys it once its modal run returns).
    void finish();

    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();

    QTimer* m_blinkTimer = nullptr;
    picbtn* m_defaultButton = nullptr;
};
