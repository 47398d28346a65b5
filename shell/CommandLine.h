// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --fullscreen, --kiosk, --mute, --help-language, --help, --help-all
// and --version. It is read before any window or display is needed, so none of them needs a
// display.

#include <QString>
#include <QStringList>

#include "shell/RunOptions.h"

struct CommandLine {
    enum class Action { Run, Help, HelpAll, Version, Error };
    Action action = Action::Run;
    RunOptions options;
    QString output; // what to print: help and version on stdout, an error and the usage on stderr
                    // (HelpAll: see printHelpWithQtOptions)
    int exitCode = 0; // for every action but Run: 0 for help and version, 2 for an error
    QString styleSheetFile; // -stylesheet: read by the program itself (see argumentsForQt)
};

// `arguments` as the program received them, the program's name first. Of the options that Qt's
// own application object understands, those that make sense for this program are accepted:
// -platform (a platform whose plug-in is installed; any other is an error), -platformtheme,
// -session, the window's geometry and title, -reverse, X11's -display and its kin, -style and
// -stylesheet. The others (plug-in paths and plug-ins, the QML debugger, window icons) are
// unknown options, although --help-all lists them.
CommandLine parseCommandLine(const QStringList& arguments);

// The positions in `arguments` that Qt's application object gets: all but the -stylesheet
// option and its file, which the program reads itself, a regular file only and not more than
// kMaxStyleSheetBytes (Qt would read any file, of any size, whole).
QList<int> argumentsForQt(const QStringList& arguments);
constexpr qint64 kMaxStyleSheetBytes = 256 * 1024;

// The platforms whose plug-in Qt can load here ("xcb", "wayland", "offscreen", ...).
QStringList installedPlatforms();

// --help-all: the help with Qt's own options (-platform, -style, ...) on stdout; `arguments` as
// for parseCommandLine. Qt prints it and ends the process; the return value is the exit code
// should it not.
int printHelpWithQtOptions(const QStringList& arguments);

// The command line's switches added to the system-wide defaults' (kiosk includes full screen).
RunOptions combinedRunOptions(const RunOptions& commandLine, const RunOptions& systemDefaults);
