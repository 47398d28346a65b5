// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SideThread.h"

#include <sched.h>
#include <utility>

namespace {

// Takes `processor` out of the calling thread's allowed processors, unless it is the only one
// left; a processor the thread may not use anyway, or none known (-1), changes nothing.
void leaveProcessor(int processor)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (processor < 0 || processor >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    if (!CPU_ISSET(processor, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(processor, &allowed);
    sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace

std::thread startSideThread(std::function<void()> job)
{
    const int callersProcessor = sched_getcpu();
    return std::thread([callersProcessor, job = std::move(job)] {
        leaveProcessor(callersProcessor);
        job();
    });
}
