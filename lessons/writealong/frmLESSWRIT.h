// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The write-along lesson: how the capital and the small letter are written.

#include <QVector>

#include "lessons/common/LessonForm.h"
#include "lessons/writealong/WriteAlongModel.h"

class GifView;
class PLabel;
class picbtn;
class TraceView;

class frmLESSWRIT : public LessonForm {
    Q_OBJECT
public:
    static constexpr FormId kFormId { "frmLESSWRIT" };

    explicit frmLESSWRIT(QWidget* frame);
    void opened() override;

    const WriteAlongModel& model() const { return m_model; }
    GifView* capitalView() const { return m_capitalView; }
    GifView* smallView() const { return m_smallView; }
    // The trace surfaces that take the place of the capital and the small view on "Your turn".
    TraceView* capitalTrace() const { return m_capitalTrace.trace; }
    TraceView* smallTrace() const { return m_smallTrace.trace; }

private:
    // A letter view's turn at tracing: its surface, the button that starts it, the view it
    // replaces, and whether it is the capital's.
    struct TraceSide {
        TraceView* trace = nullptr;
        picbtn* yourTurn = nullptr;
        GifView* view = nullptr;
        bool capital = false;
    };

    void chooseLetter(int index);
    void setUpTracing(TraceSide& side, picbtn* play, GifView* view, bool capital);
    void enableTracing();
    void startTracing(TraceSide& side);
    void leaveTracing(TraceSide& side);
    void traceFinished(TraceSide& side);
    void showPrompt();
    int questionSerial() const override { return m_traceSession; }

    WriteAlongModel m_model;
    GifView* m_capitalView = nullptr;
    GifView* m_smallView = nullptr;
    picbtn* m_exitButton = nullptr;
    picbtn* m_playCapital = nullptr;
    picbtn* m_playSmall = nullptr;
    PLabel* m_prompt = nullptr;
    QVector<picbtn*> m_letterButtons;
    TraceSide m_capitalTrace;
    TraceSide m_smallTrace;
    // Counts the starts and ends of tracing (a new letter ends it too): a finished letter's
    // sounds go on only while it is unchanged.
    int m_traceSession = 0;
};
