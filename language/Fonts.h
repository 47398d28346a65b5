// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the bundled fonts and maps the designed font names onto them: "Comic Sans MS" is
// drawn with Comic Neue, and the characters it lacks (Hangul, Han, Kana, Thai, Arabic, Cyrillic,
// some accented Latin) with the font of the interface language in use.

#include <QString>
#include <QStringList>

struct HelpLanguageInfo;

// Starts reading the system's font configuration (some 50 files) on a thread of its own, to
// be ready when the fonts are first used; called first thing at start-up, before the
// application object is made. The first registration below waits for it.
void startFontConfigurationLoad();

// The designed fonts, at start-up: every FONTS resource that is no language's font.
void registerBundledFonts();

// The font of `language` (its fontResource), once, when its texts are first loaded or its name
// first shown: language fonts are large, and a session in English draws none of their
// characters. It becomes the first font after the designed ones, ahead of those of other
// languages, so Han characters take the shapes of the language in use.
void registerLanguageFont(const HelpLanguageInfo& language);

// The families of `language`'s font, registering it first; empty when it has none.
QStringList languageFontFamilies(const HelpLanguageInfo& language);
