// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface languages, in one table: what the HELP setting stores, what the learner reads
// in the language dialog, where the texts come from, which bundled font draws them and which
// way they run. Everything that knows about a help language reads it here: the text lookup,
// the fonts, the language dialog, the school defaults, the command line and the settings.

#include <QString>
#include <QStringList>
#include <Qt>
#include <array>

struct HelpLanguageInfo {
    const char* storedValue; // the HELP setting: the English name in capitals
    const char* englishName; // as a parent or a screen reader's English voice says it
    const char* nativeName; // the language's own name in its own script
    const char* locale; // the translation file's name ("" for the two built-in columns)
    const char* fontResource; // FONTS resource that draws its script ("" when the designed font does)
    Qt::LayoutDirection direction;
};

// English and Korean come from the catalogue's own columns; the others from translation files.
inline constexpr std::array<HelpLanguageInfo, 15> kHelpLanguages { {
    { "ENGLISH", "English", "English", "", "", Qt::LeftToRight },
    { "KOREAN", "Korean", "한국어", "", "PELLAROHANGUL-REGULAR", Qt::LeftToRight },
    { "CHINESE_SIMPLIFIED", "Chinese (Simplified)", "简体中文", "zh_CN", "PELLAROLANG-SC", Qt::LeftToRight },
    { "CHINESE_TRADITIONAL", "Chinese (Traditional)", "繁體中文", "zh_TW", "PELLAROLANG-TC", Qt::LeftToRight },
    { "JAPANESE", "Japanese", "日本語", "ja", "PELLAROLANG-JP", Qt::LeftToRight },
    { "SPANISH", "Spanish", "Español", "es", "", Qt::LeftToRight },
    { "BRAZILIAN_PORTUGUESE", "Brazilian Portuguese", "Português", "pt_BR", "", Qt::LeftToRight },
    { "VIETNAMESE", "Vietnamese", "Tiếng Việt", "vi", "PELLAROLANG-EXTRA", Qt::LeftToRight },
    { "THAI", "Thai", "ไทย", "th", "PELLAROLANG-THAI", Qt::LeftToRight },
    { "INDONESIAN", "Indonesian", "Bahasa Indonesia", "id", "", Qt::LeftToRight },
    { "TURKISH", "Turkish", "Türkçe", "tr", "PELLAROLANG-EXTRA", Qt::LeftToRight },
    { "RUSSIAN", "Russian", "Русский", "ru", "PELLAROLANG-EXTRA", Qt::LeftToRight },
    { "FRENCH", "French", "Français", "fr", "", Qt::LeftToRight },
    { "GERMAN", "German", "Deutsch", "de", "", Qt::LeftToRight },
    { "ARABIC", "Arabic", "العربية", "ar", "PELLAROLANG-ARABIC", Qt::RightToLeft },
} };

// The entry whose stored value is exactly `storedValue` (letter case significant); none for
// any other value.
const HelpLanguageInfo* findHelpLanguage(const QString& storedValue);

// The stored value of the language named `name` on a command line or in a defaults file: the
// stored value itself in any letter case, or the locale ("ja", "pt_BR", "pt-BR"); empty when
// no language has that name.
QString helpLanguageFromName(const QString& name);

// Every stored value, in the table's order.
QStringList helpLanguageValues();
