// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard focus ring of the whole program, and the Enter/Space press that goes with it.
// Every control that takes the focus (the picture button's face, a match-pairs card) draws the
// same ring: dark with a light edge on both sides, so it stands out on every face, the gold,
// yellow and orange letter tiles, the blue card backs and the photos alike.
//
// Rings show while the keyboard is in use and go away with the next pointer press: a mouse user
// never sees one.

#include <functional>

class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace FocusRing {

// Whether the focused control draws its ring. Switching repaints every window's focus widget.
void setShown(bool shown);
bool isShown();

// Draws the ring inside `area` while `focusTaker` has the focus and rings are shown.
void paint(QPainter& painter, const QRect& area, const QWidget* focusTaker);

// Enter and Space press a focused control as a left click does: `press` runs (once for a held
// key, as for a held mouse button) and the rings show. False for any other key, which the
// control passes on to its form.
bool pressByKey(QKeyEvent* key, const std::function<void()>& press);

} // namespace FocusRing
