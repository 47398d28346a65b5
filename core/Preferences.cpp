// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Preferences.h"

#include <array>

#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"

namespace {

const QString kBritishValue = QStringLiteral("ENGLISH");
const QString kAmericanValue = QStringLiteral("AMERICAN");

struct HelpLanguageRow {
    InterfaceLanguage language;
    const char16_t* stored;
};

// Every interface language and the value stored for it.
constexpr std::array kHelpLanguages {
    HelpLanguageRow { InterfaceLanguage::English, u"ENGLISH" },
    HelpLanguageRow { InterfaceLanguage::Korean, u"KOREAN" },
};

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
    for (const HelpLanguageRow& row : kHelpLanguages)
        if (row.language == language)
            return QString::fromUtf16(row.stored);
    return QString();
}

std::optional<InterfaceLanguage> Preferences::interfaceLanguageOf(QStringView stored)
{
    for (const HelpLanguageRow& row : kHelpLanguages)
        if (stored == QStringView(row.stored))
            return row.language;
    return std::nullopt;
}

QString Preferences::wordVariant(const QString& otherwise) const
{
    return m_store.StringLoad(HKEY_CURRENT_USER, SettingsKeyPath(), kWordVariantKey, otherwise);
}

QString Preferences::helpLanguage(const QString& otherwise) const
{
    return m_store.StringLoad(HKEY_CURRENT_USER, SettingsKeyPath(), kHelpLanguageKey, otherwise);
}

std::optional<QString> Preferences::helpLanguageChecked(const QString& otherwise) const
{
    return m_store.StringLoadChecked(HKEY_CURRENT_USER, SettingsKeyPath(), kHelpLanguageKey, otherwise);
}

bool Preferences::save(const QString& wordVariantValue, const QString& helpLanguageValue)
{
    return m_store.StringsSave(
        HKEY_CURRENT_USER, SettingsKeyPath(), { { kWordVariantKey, wordVariantValue }, { kHelpLanguageKey, helpLanguageValue } });
}
