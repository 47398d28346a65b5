// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SavedProperties.h"

// Matches keys by a linear scan that ignores letter case, and has a write clear every case variant
// before storing, so the newest spelling is the one kept.
QVariant SavedProperties::read(const QString& key, const QVariant& fallback) const
{
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value();
    return fallback;
}

void SavedProperties::write(const QString& key, const QVariant& value)
{
    for (auto it = m_values.begin(); it != m_values.end();) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            it = m_values.erase(it);
        else
            ++it;
    }
    // On its own, insert would replace just an exactly equal key.
    m_values.insert(key, value);
}
