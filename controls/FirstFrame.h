// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that can wait until the program's first frame is on screen. Start-up shows its window
// sooner when it only makes what that frame shows; the rest (highlighted faces, the window icon)
// is made right after the frame has been painted and handed to the window system.

#include <QObject>
#include <functional>

class QWidget;

// Holds back afterFirstFrame's work from now on, until the window that watchForFirstFrame then
// names has painted its first frame. Called by start-up before it makes the main frame, so that
// what the frame's own controls make for later (the mute mark's faces, the fitting of the
// tooltip's text) waits too, not only what the menu makes.
void holdForFirstFrame();

// Holds back afterFirstFrame's work until `window` has painted its first frame. Called by the
// main frame as it is shown.
void watchForFirstFrame(QWidget* window);

// Runs `job` once the first frame is on screen, or at once when it already is or when no window
// is being watched. The job is dropped when `context` is destroyed first.
void afterFirstFrame(QObject* context, std::function<void()> job);

// Runs `job` on the turn of the event loop after `widget` has painted for the first time; not
// at all when the widget is destroyed first or never painted.
void afterFirstPaint(QWidget* widget, std::function<void()> job);
