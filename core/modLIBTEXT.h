// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program-wide fixed texts, set once at start-up by SharedTextInit.

#include <QString>

inline QString ProgramTitle;
inline QString SettingsRoot;
inline QString VersionText;
inline QString LinkTypeWeb; // "http://"
inline QString LinkTypeFile; // "file://", also the default link type
inline QString LinkOperationOpen; // "OPEN"

// "Version: 2.005.001" for 2, 5, 1: minor and revision zero-padded to three digits.
QString formatVersionText(int major, int minor, int revision);

void SharedTextInit();
