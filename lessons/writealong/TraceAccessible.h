// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tracing surface in the accessibility tree: a canvas named by the stroke that is due
// ("Tracing area, stroke 2 of 3"), described by what Enter does, with a press action that
// draws the next stroke as a guided step.

class TraceView;

// Registers the interface with Qt's accessibility (once; later calls do nothing).
void installTraceAccessibility();
// Tells assistive technology that the surface's name changed (a stroke was traced).
void announceTraceChange(TraceView* view);
