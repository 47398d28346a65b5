// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HelpLanguages.h"

// Answers each lookup by walking kHelpLanguages in row order; a returned entry points into that
// constant table and stays valid for the whole run.
const HelpLanguageInfo* findHelpLanguage(const QString& storedValue)
{
    for (const HelpLanguageInfo& language : kHelpLanguages)
        if (storedValue == QLatin1String(language.storedValue))
            return &language;
    return nullptr;
}

QString helpLanguageFromName(const QString& name)
{
    const QString wanted = name.trimmed();
    QString locale = wanted;
    // Table locales use an underscore, so "pt-BR" is compared as "pt_BR".
    locale.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const HelpLanguageInfo& language : kHelpLanguages) {
        const QString stored = QLatin1String(language.storedValue);
        // The check for an empty locale keeps an empty name from matching ENGLISH, whose locale is
        // "".
        if (wanted.compare(stored, Qt::CaseInsensitive) == 0
            || (*language.locale && locale.compare(QLatin1String(language.locale), Qt::CaseInsensitive) == 0))
            return stored;
    }
    return QString();
}

QStringList helpLanguageValues()
{
    QStringList values;
    for (const HelpLanguageInfo& language : kHelpLanguages)
        values << QLatin1String(language.storedValue);
    return values;
}
