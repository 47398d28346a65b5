// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows, forms and labels in the accessibility tree:
//   - every rectangle is where the widget is drawn: full screen, the frame is scaled, so a
//     widget's place and size are mapped through the scale rather than taken from its own
//     unscaled geometry (magnifiers and highlight boxes then fall on what is seen);
//   - what is only decoration (frames, lines, the light-blue shadow copy of a title, a title's
//     second half) is no object of its own, so a title is read once and whole;
//   - a label is static text named by its text (or by the accessible name its form gave it: a
//     photo by its word or its role), a photo without a name a graphic.
// The picture button, the cards and the tracing surface have interfaces of their own.

#include <QRect>

class QWidget;

// Registers the interfaces with Qt's accessibility (once; later calls do nothing). Call it
// before the first button is made, so that the buttons' own interfaces come first.
void installWidgetAccessibility();

// Keeps `widget` (and what it holds) out of the accessibility tree.
void setDecorative(QWidget* widget);
bool isDecorative(const QWidget* widget);

// Where `widget` is drawn on the screen, in screen pixels; empty while it is hidden.
QRect drawnScreenRect(const QWidget* widget);
