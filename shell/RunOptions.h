// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How this run was started: from the command line and the system-wide defaults. With none of
// them set, the program runs as a fixed window with sound.

#include <QString>

struct RunOptions {
    bool fullScreen = false; // the whole window scaled to the screen; F11 switches
    bool kiosk = false; // full screen that a child cannot leave
    bool mute = false; // no sound until M switches it on
    QString helpLanguage; // the interface language of this run (a stored HELP value); empty: none
    // Set only by the system-wide defaults:
    bool keepMuted = false; // kiosk with "mute": the sound stays off, M and the mute mark do nothing
    bool lockLanguage = false; // the language dialog shows the choices but does not change them

    // Kiosk implies full screen.
    bool fullScreenAtStart() const { return fullScreen || kiosk; }
};

// The options of this run (all off until start-up sets them).
RunOptions& currentRunOptions();
