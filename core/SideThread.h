// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thread for work that the interface thread hands off while it goes on (reading the font
// configuration, decoding pictures ahead), kept off the processor the interface thread is on.
//
// A new thread often starts on its parent's processor. Two busy threads sharing one processor
// take turns a scheduler tick at a time (4 ms here), and the idle processors take that long to
// pull one of them over: the interface thread then stands still for a whole tick while the work
// that was meant to run beside it runs in its place. So the new thread leaves that processor to
// the interface thread, when it is allowed on another one.

#include <functional>
#include <thread>

// Starts `job` on a new thread that runs on any of the allowed processors but the caller's, or
// on any of them when the caller's is the only one. Throws std::system_error, as std::thread
// does, when no thread can be started.
std::thread startSideThread(std::function<void()> job);
