// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two remembered choices, typed, over the settings store: the word set ("LANGUAGE") and the
// interface language ("HELP"), their stored values, their defaults, and saving both at once.
// Every other part of the program names them through here, never by their stored strings.
//
// The run-time values stay strings (WordVariant, HelpLanguage in core/modPROGMAIN.h): a stored
// value the program does not know is kept as it is. A word set other than "ENGLISH" reads the
// American words; an interface language the table below does not hold selects no text list.

#include <QString>
#include <QStringView>
#include <optional>

class clsREGISTRY;

// The word set.
enum class WordSet { British, American };

// The interface languages the program names in code: the first rows of the language table
// (core/HelpLanguages.h), which holds every language and the value stored for it.
enum class InterfaceLanguage { English, Korean };

class Preferences {
public:
    explicit Preferences(clsREGISTRY& store) : m_store(store) { }

    static inline const QString kWordVariantKey = QStringLiteral("LANGUAGE");
    static inline const QString kHelpLanguageKey = QStringLiteral("HELP");
    static constexpr WordSet kDefaultWordSet = WordSet::American;
    static constexpr InterfaceLanguage kDefaultInterfaceLanguage = InterfaceLanguage::English;

    // The stored value of a word set: "ENGLISH" for the British words, "AMERICAN".
    static QString storedValue(WordSet set);
    // The word set a stored value reads: British for exactly "ENGLISH", American for anything else.
    static WordSet wordSetOf(QStringView stored);
    // The stored value of an interface language: "ENGLISH", "KOREAN".
    static QString storedValue(InterfaceLanguage language);
    // The interface language a stored value names, or none for a value no language has.
    static std::optional<InterfaceLanguage> interfaceLanguageOf(QStringView stored);

    // The stored word set, or `otherwise` when none is stored (or it cannot be read).
    QString wordVariant(const QString& otherwise = storedValue(kDefaultWordSet)) const;
    // The stored interface language, or `otherwise`.
    QString helpLanguage(const QString& otherwise = storedValue(kDefaultInterfaceLanguage)) const;
    // As helpLanguage, but none when the settings file is there and could not be read.
    std::optional<QString> helpLanguageChecked(const QString& otherwise = storedValue(kDefaultInterfaceLanguage)) const;

    // Saves both choices in one replace of the settings file, so that no file ever holds one new
    // choice beside an old one. True when both were written.
    bool save(const QString& wordVariantValue, const QString& helpLanguageValue);

private:
    clsREGISTRY& m_store;
};
