// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes the lessons draw their texts at (their titles at the titles' own size), and the
// making of those fonts before the first lesson is opened.

#include <QtGlobal>

// The prompt or tip line of a lesson.
inline constexpr qreal kPromptPointSize = 14.25;
// A word spelt out under its picture (pictures and words).
inline constexpr qreal kSpeltWordPointSize = 24;
// The alphabet's big letter, the rest of its word beside it, and its sentences.
inline constexpr qreal kBigLetterPointSize = 60;
inline constexpr qreal kLetterWordPointSize = 36;
inline constexpr qreal kSentencePointSize = 15.75;

// Makes the designed face at each of these sizes and the titles', so the first lesson a child
// opens finds its fonts made: each costs more than a millisecond, most of it spent asking the
// system's font configuration how that size is drawn (hinting, smoothing). The fonts made stay
// with the application's other fonts. Called once the menu's first frame is on screen.
void prepareLessonFonts();
