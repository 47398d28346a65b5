// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/common/LessonForm.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>

#include "content/Sounds.h"
#include "core/modPROGMAIN.h"
#include "dialogs/frmMSGCRECT.h"
#include "dialogs/frmMSGPLYAG.h"
#include "dialogs/frmMSGWRONG.h"

namespace {

// Gives the lessons their shared way out, their guarded sounds and their answer dialogs. Sounds
// and dialogs can let other events run, so the lesson may be closed or left before they return;
// isClosed() and m_leaving record this, and survives() checks them after a step. Callers go on
// only when the result is true.
constexpr int kWordSpeakDelayMs = 200; // from showing the right-answer dialog to the spoken word

} // namespace

LessonForm::LessonForm(QWidget* frame, FormId id, int widthTwips, int heightTwips, FormId exitTo)
    : ChildForm(frame, id.objectName(), widthTwips, heightTwips), m_exitTo(exitTo)
{
    m_wordTimer = new QTimer(this);
    m_wordTimer->setObjectName(QStringLiteral("tmrTimer1"));
    m_wordTimer->setInterval(kWordSpeakDelayMs);
    // One shot: a word longer than the interval is never spoken twice.
    m_wordTimer->setSingleShot(true);
    connect(m_wordTimer, &QTimer::timeout, this, &LessonForm::speakWord);
}

void LessonForm::exitLesson()
{
    leaveFor(m_exitTo);
}

void LessonForm::leaveFor(FormId id)
{
    if (isClosed() || m_leaving)
        return;
    // Set before the other form is shown: a close event arriving meanwhile comes back through
    // exitLesson and stops at the test above instead of leaving twice.
    m_leaving = true;
    showChildForm(id);
    // Without a frame to take over, the lesson stays and can be left again.
    if (!isClosed())
        m_leaving = false;
    else
        m_wordTimer->stop();
}

void LessonForm::closeEvent(QCloseEvent* event)
{
    // Closing the window takes the same way out as exitLesson, so the form in m_exitTo is shown
    // then too.
    event->accept();
    exitLesson();
}

bool LessonForm::survives(const std::function<void()>& step)
{
    // The step may delete this form. The QPointer then turns null and is tested first, before any
    // member is touched. A changed question serial, say 4 before and 5 after, also gives false,
    // although the form is still open.
    const QPointer<LessonForm> self(this);
    const int question = questionSerial();
    step();
    return self && !self->isClosed() && !self->m_leaving && self->questionSerial() == question;
}

bool LessonForm::playSound(const std::function<void()>& sound)
{
    if (isClosed() || m_leaving)
        return false;
    // Waiting events run first, so a close already asked for is handled before the sound, and the
    // sound is then skipped.
    return survives([] { letEventsRunAsSoundsDo(); }) && survives(sound);
}

void LessonForm::speakWord()
{
    // wordToSpeak() is called inside the step, after waiting events have run, so it gives the word
    // as of that moment.
    playSound([this] { WordSoundPlay(wordToSpeak()); });
}

bool LessonForm::rightAnswerSequence(const QPixmap& photo, const QString& message)
{
    // Photo and message are captured by reference, so the callback must not be kept beyond this
    // call.
    return feedbackSequence<frmMSGCRECT>([this, &photo, &message](frmMSGCRECT& dialog) {
        dialog.setPhoto(photo);
        dialog.setMessage(message);
        m_wordTimer->start(); // speaks the word while the dialog is up
    });
}

bool LessonForm::wrongAnswerSequence(const QPixmap& photo, const QString& message)
{
    return feedbackSequence<frmMSGWRONG>([&photo, &message](frmMSGWRONG& dialog) {
        dialog.setPhoto(photo);
        dialog.setMessage(message);
    });
}

bool LessonForm::wrongPairSequence(const QPixmap& photoA, const QPixmap& photoB, const QString& message)
{
    return feedbackSequence<frmMSGWRONG>([&photoA, &photoB, &message](frmMSGWRONG& dialog) {
        dialog.setPairPhotos(photoA, photoB);
        dialog.setMessage(message);
    });
}

std::optional<bool> LessonForm::playAgainSequence()
{
    // An empty result means the sequence returned false, not that the answer was no. Callers must
    // test has_value() and the value separately, since an optional holding false still counts as
    // true in a condition.
    if (!feedbackSequence<frmMSGPLYAG>([](frmMSGPLYAG&) {}))
        return std::nullopt;
    return PlayAgain;
}
