// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RunOptions.h"

RunOptions& currentRunOptions()
{
    // The options of this run of the process, set once at start-up (tests set their own).
    static RunOptions options;
    return options;
}
