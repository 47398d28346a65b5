// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's session bus, connected ahead for the screen-reader bridge.
//
// On X and Wayland, Qt's bridge to screen readers connects to the session bus when the first
// widget is made, and the interface thread waits for that connection (and, with no bus to be
// found, for the bus library's attempt to launch one). Connected on a thread of its own as soon
// as the application object exists, the connection is made while start-up reads the settings
// and the texts and registers the fonts, and the bridge finds it made: with a session bus, the
// menu's first frame comes 1 to 2 ms sooner.

// Starts connecting the session bus on a thread of its own when the platform's accessibility
// bridge uses it and the session names its bus (DBUS_SESSION_BUS_ADDRESS, as desktop sessions
// do); does nothing otherwise (the offscreen platform of the tests, no bus named).
void connectSessionBusAhead();
