// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Preferences.h"

#include <string_view>

#include "core/HelpLanguages.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"

namespace {

// Translates between the typed choices and their stored strings, and passes loads and saves to the
// settings store under one key path. Loads hand back the raw string, so an unknown value reaches
// the caller unchanged; wordSetOf and interfaceLanguageOf are what give it a meaning.
const QString kBritishValue = QStringLiteral("ENGLISH");
const QString kAmericanValue = QStringLiteral("AMERICAN");

// The enumerators name the first rows of the language table, in its order.
constexpr InterfaceLanguage kInterfaceLanguages[] = { InterfaceLanguage::English, InterfaceLanguage::Korean };
// The enumerators serve as row indexes in storedValue and interfaceLanguageOf, so swapping the
// first two rows would store "KOREAN" for English; this stops the build instead.
static_assert(std::string_view(kHelpLanguages[0].storedValue) == "ENGLISH"
    && std::string_view(kHelpLanguages[1].storedValue) == "KOREAN");

} // namespace

QString Preferences::storedValue(WordSet set)
{
    return set == WordSet::British ? kBritishValue : kAmericanValue;
}

WordSet Preferences::wordSetOf(QStringView stored)
{
    return stored == kBritishValue ? WordSet::British : WordSet::American;
}

QString Preferences::storedValue(InterfaceLanguage language)
{
    return QLatin1String(kHelpLanguages[size_t(language)].storedValue);
}

std::optional<InterfaceLanguage> Preferences::interfaceLanguageOf(QStringView stored)
{
    // Tries just the two languages the enum names, so "JAPANESE" gives none although the table has
    // a row for it.
    for (InterfaceLanguage language : kInterfaceLanguages)
        if (stored == QLatin1String(kHelpLanguages[size_t(language)].storedValue))
            return language;
    return std::nullopt;
}

QString Preferences::wordVariant(const QString& otherwise) const
{
    return m_store.StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), kWordVariantKey, otherwise);
}

QString Preferences::helpLanguage(const QString& otherwise) const
{
    return m_store.StringLoad(HKEY_CURRENT_USER, settingsKeyPath(), kHelpLanguageKey, otherwise);
}

std::optional<QString> Preferences::helpLanguageChecked(const QString& otherwise) const
{
    return m_store.stringLoadChecked(HKEY_CURRENT_USER, settingsKeyPath(), kHelpLanguageKey, otherwise);
}

bool Preferences::save(const QString& wordVariantValue, const QString& helpLanguageValue)
{
    return m_store.stringsSave(
        HKEY_CURRENT_USER, settingsKeyPath(), { { kWordVariantKey, wordVariantValue }, { kHelpLanguageKey, helpLanguageValue } });
}
