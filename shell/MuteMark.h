// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark that shows that the sound is off: a small crossed speaker in the frame's top-right
// corner, above every form, with a tooltip and an accessible name. It is there exactly while
// the sound is off, and clicking it (or pressing it with the keyboard) switches the sound back
// on, unless the sound is kept off for the run (a school's kiosk), when the mark only tells.
//
// Everything that switches the sound goes through setSoundMuted(), so the mark never lags. The
// frame keeps the mark above the form it shows (raiseAbove()).

#include "controls/picbtn.h"

class MuteMark : public picbtn {
    Q_OBJECT
public:
    // Where the mark sits on the frame (670 x 560), in the frame's pixels: clear of the Close
    // buttons and of every form's controls.
    static constexpr int kSize = 24;
    static const QPoint kPlace;

    // A mark on `frame`, shown or hidden as the sound is now.
    explicit MuteMark(QWidget* frame);

    // Switches the sound off or on and shows it on every mark. Switching on does nothing while
    // the run keeps the sound off (RunOptions::keepMuted).
    static void setSoundMuted(bool muted);

    // Shows or hides the mark as the sound is now, with the texts of the interface language,
    // above the frame's other children.
    void sync();
};
