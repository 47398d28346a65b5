// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFrame.h"

#include "content/ResourceStore.h"
#include "content/Sounds.h"
#include "core/modPROGMAIN.h"
#include "shell/RunOptions.h"
#include "shell/mdiPROGMAIN.h"

// Builds and tears down the main frame for form tests. The program-end handler is replaced before
// the frame exists, so nothing in its construction or load can reach the default one. Teardown
// deletes the frame first and only then resets the shared state.
mdiPROGMAIN* startTestFrame(bool withMenu)
{
    mdiPROGMAIN::setProgramEnd([](int) {});
    auto* frame = new mdiPROGMAIN();
    if (withMenu)
        frame->load();
    else
        frame->show();
    return frame;
}

void endTestFrame(mdiPROGMAIN*& frame)
{
    delete frame;
    frame = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdiPROGMAIN::setProgramEnd(nullptr);
    ResourceStore::clearOverrides();
    setSoundOutput(nullptr);
}

void FrameTest::startFrame()
{
    // The recorder goes in before the frame, so sounds played during its load are recorded too.
    m_sound = installRecordingSound();
    m_frame = startTestFrame(m_withMenu);
    m_programEnds = 0;
    mdiPROGMAIN::setProgramEnd([this](int) { ++m_programEnds; });
}

void FrameTest::restartFrame()
{
    endTestFrame(m_frame);
    startFrame();
}

void FrameTest::init()
{
    startFrame();
}

void FrameTest::cleanup()
{
    endTestFrame(m_frame);
    WordVariant = QStringLiteral("AMERICAN");
    currentRunOptions() = RunOptions();
    setSoundsMuted(false);
}
