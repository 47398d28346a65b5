// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture button in the accessibility tree: a named button with a press action and its
// disabled and focused states. The name is the accessible name the form gave it, else the
// caption; a button without one is named by its tooltip (activity, subject and flag buttons),
// else by its tag (the letter of a letter tile). A button made a choice (the flags of the
// language dialog) is a radio button with its checked state.
// The face that takes the keyboard focus answers as the same button, so a screen reader that
// follows the focus announces the button.

#include <QString>

class picbtn;

// Registers the interfaces with Qt's accessibility (once; later calls do nothing).
void installPicbtnAccessibility();

// Tells assistive technology that `button` now has the focus.
void announcePicbtnFocus(picbtn* button);
