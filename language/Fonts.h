// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the bundled fonts and maps the designed font names onto them: "Comic Sans MS" is
// drawn with Comic Neue, and, once Korean texts are in use, Hangul with the bundled Korean font.

// Starts reading the system's font configuration (some 50 files) on a thread of its own, to
// be ready when the fonts are first used; called first thing at start-up, before the
// application object is made. The first registration below waits for it.
void startFontConfigurationLoad();

// The designed fonts, at start-up.
void RegisterBundledFonts();

// The Korean font (resources FONTS/*HANGUL*), once, when the first Korean text is loaded: it is
// large, and a session in English never draws a Hangul character.
void RegisterHangulFont();
