// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Defaults that a school sets for every account: Pellaro/defaults.json in the system
// configuration folders (XDG_CONFIG_DIRS, /etc/xdg when unset), read-only for the program.
//
//     { "LANGUAGE": "ENGLISH", "HELP": "KOREAN", "fullscreen": true, "kiosk": false, "mute": false,
//       "lockLanguage": false }
//
// "LANGUAGE" (word set, "ENGLISH" or "AMERICAN") and "HELP" (interface language: a stored value
// of core/HelpLanguages.h, such as "ENGLISH", "KOREAN" or "JAPANESE") stand in for the built-in
// defaults; the learner's own settings still win. The three switches add to the command line's;
// with "kiosk", "mute" also keeps the sound off for the whole run. "lockLanguage" keeps the
// language dialog from changing or saving either choice. A key that is absent or holds anything
// else is ignored; a file that is missing, not a regular file, too large or not a JSON object is
// ignored as a whole.

#include <QString>

#include "shell/RunOptions.h"

struct SystemDefaults {
    QString wordVariant; // empty: not set
    QString helpLanguage; // empty: not set
    RunOptions options;
};

// A defaults file larger than this is not read.
constexpr qint64 kMaxSystemDefaultsBytes = 64 * 1024;

// The first usable Pellaro/defaults.json of the system configuration folders; all unset when
// there is none.
SystemDefaults readSystemDefaults();
