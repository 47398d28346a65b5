// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RunOptions.h"

RunOptions& CurrentRunOptions()
{
    static RunOptions options;
    return options;
}
