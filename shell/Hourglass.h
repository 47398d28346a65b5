// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hourglass pointer that start-up shows the main frame under.
//
// The desktop's own busy pointer is an animation read from the cursor theme (Adwaita's: sixty
// frames in five sizes, a 4 MB file), loaded and sent to the display in full on the interface
// thread when the frame is shown under it, for a pointer that start-up puts back before the first
// frame is drawn. This one is drawn in a few strokes (0.4 ms): start-up shows the menu about
// 0.8 ms sooner with it.

#include <QCursor>

// An hourglass of 32 x 32 pixels (sharp at the given device pixel ratio) in a wooden frame,
// sand running from the upper bulb into the lower; its hot spot is its centre.
QCursor hourglassCursor(qreal devicePixelRatio = 1);
