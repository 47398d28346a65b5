// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --fullscreen, --kiosk, --mute, --help-language, --help and --version. It is read
// before any window or display is needed, so --help and --version work without a display.

#include <QString>
#include <QStringList>

#include "shell/RunOptions.h"

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    RunOptions options;
    QString output; // what to print: help and version on stdout, an error and the usage on stderr
    int exitCode = 0; // for every action but Run: 0 for help and version, 2 for an error
};

// `arguments` as the program received them, the program's name first. The options that Qt's
// own application object understands (-platform, -style, ...) are accepted and left to it.
CommandLine ParseCommandLine(const QStringList& arguments);

// The command line's switches added to the system-wide defaults' (kiosk includes full screen).
RunOptions CombinedRunOptions(const RunOptions& commandLine, const RunOptions& systemDefaults);
