// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every lesson view. It owns, in one place, what every lesson does the same way:
//
// - leaving: exitLesson() (the Close button) and a close request from outside (the frame
//   closing) both go to the form the lesson returns to, once;
// - re-entrancy (see "Re-entrancy" in docs/architecture.md): run every step that lets events
//   run through survives(), and stop when it answers false;
// - silence once closed: every sound of a lesson goes through playSound(), which lets waiting
//   events run first and plays nothing when they closed the lesson;
// - the feedback sequences: the right-answer dialog with the word spoken by the 200 ms timer
//   tmrTimer1 while it is up, the wrong-answer dialog and the play-again question.
//
// A lesson whose question can change while a handler waits (a new word, a new deal) answers
// questionSerial() with a number that changes with the question.

#include <QPixmap>
#include <QString>
#include <functional>
#include <optional>

#include "core/ChildForm.h"
#include "core/Navigator.h"

class QCloseEvent;
class QTimer;

class LessonForm : public ChildForm {
    Q_OBJECT
public:
    // The lesson shown as form `id` (its object name), of the designed size (twips), that returns
    // to `exitTo` when it is left.
    LessonForm(QWidget* frame, FormId id, int widthTwips, int heightTwips, FormId exitTo = kMainMenuForm);

protected:
    // Leaves the lesson for the form it returns to; does nothing once the lesson is closed or
    // already leaving.
    void exitLesson();
    // Leaves the lesson for form `id` instead (the words menu opening the quiz).
    void leaveFor(FormId id);
    // A close request from outside acts as the Close button.
    void closeEvent(QCloseEvent* event) override;

    // Runs `step`, which lets events run (a sound, a modal dialog), and answers whether the
    // lesson is still open, not leaving, and still on the same question afterwards.
    bool survives(const std::function<void()>& step);
    // The number of the question in play; changes whenever the question does.
    virtual int questionSerial() const { return 0; }

    // Plays `sound` (a call of content/Sounds, or the making of a feedback dialog, whose effect
    // plays as it is made) unless the lesson is closed or leaving by then. Events waiting to run
    // (a click on Close given just before) run first, so that a lesson they close stays silent.
    // Answers as survives() does, false without playing when the lesson was closed already.
    bool playSound(const std::function<void()>& sound);

    // Creates a feedback dialog (its effect plays as it is made), lets `setup` fill it and runs
    // it. True when the lesson survived both; no dialog is made for a lesson that is closed, and
    // one made for a lesson that closed during its effect is never shown.
    template <class Dialog, class Setup> bool feedbackSequence(Setup setup)
    {
        Dialog* dialog = nullptr;
        if (!playSound([&dialog] { dialog = new Dialog(); })) {
            if (dialog)
                dialog->deleteLater();
            return false;
        }
        setup(*dialog);
        return survives([dialog] { dialog->exec(); });
    }

    // The right-answer dialog ("WIN" effect) with `photo` (none for a null picture) and
    // `message`; the word timer starts as it shows and says wordToSpeak() while it is up.
    // True when the lesson survived it.
    bool rightAnswerSequence(const QPixmap& photo, const QString& message);
    // The wrong-answer dialog ("LOOSE" effect) with `photo` and `message`. True when the
    // lesson survived it.
    bool wrongAnswerSequence(const QPixmap& photo, const QString& message);
    // The same with the two photos of a pair side by side instead of the centre photo.
    bool wrongPairSequence(const QPixmap& photoA, const QPixmap& photoB, const QString& message);
    // The play-again question: the answer (also left in PlayAgain), or nothing when the
    // lesson did not survive it.
    std::optional<bool> playAgainSequence();

    // The word the timer says; what the lesson shows as its word at the time the timer fires.
    virtual QString wordToSpeak() const { return QString(); }
    // The 200 ms one-shot timer that says the word while the right-answer dialog is up.
    QTimer* wordTimer() const { return m_wordTimer; }

private:
    void speakWord();

    FormId m_exitTo;
    bool m_leaving = false;
    QTimer* m_wordTimer = nullptr;
};
