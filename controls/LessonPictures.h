// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures that lessons open with, decoded before the first lesson is opened: the lessons'
// background, the letter tiles and the pairs cards' back (the skin of their buttons is the main
// menu's). Decoded pictures of these kinds are kept, so the first lesson a child opens finds
// them ready instead of decoding them while the child waits.

// Decodes them; what is missing or cannot be decoded is left for the lesson to skip.
void prepareLessonPictures();
