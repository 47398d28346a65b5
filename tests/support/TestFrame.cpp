// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFrame.h"

#include "content/ResourceStore.h"
#include "content/Sounds.h"
#include "core/modPROGMAIN.h"
#include "shell/RunOptions.h"
#include "shell/mdiPROGMAIN.h"

mdiPROGMAIN* StartTestFrame(bool withMenu)
{
    mdiPROGMAIN::SetProgramEnd([](int) {});
    auto* frame = new mdiPROGMAIN();
    if (withMenu)
        frame->Load();
    else
        frame->show();
    return frame;
}

void EndTestFrame(mdiPROGMAIN*& frame)
{
    delete frame;
    frame = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdiPROGMAIN::SetProgramEnd(nullptr);
    ResourceStore::ClearOverrides();
    SetSoundOutput(nullptr);
}

void FrameTest::startFrame()
{
    m_sound = InstallRecordingSound();
    m_frame = StartTestFrame(m_withMenu);
    m_programEnds = 0;
    mdiPROGMAIN::SetProgramEnd([this](int) { ++m_programEnds; });
}

void FrameTest::restartFrame()
{
    EndTestFrame(m_frame);
    startFrame();
}

void FrameTest::init()
{
    startFrame();
}

void FrameTest::cleanup()
{
    EndTestFrame(m_frame);
    WordVariant = QStringLiteral("AMERICAN");
    CurrentRunOptions() = RunOptions();
    SetSoundsMuted(false);
}
