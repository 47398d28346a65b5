// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a form definition keeps for a control: a key/value map whose keys are matched
// without regard to letter case, as the program's form definitions write them in lower case.

#include <QVariant>
#include <QVariantMap>

class SavedProperties {
public:
    SavedProperties() = default;
    explicit SavedProperties(const QVariantMap& values) : m_values(values) { }

    // The value stored under `key` in any letter case, or `fallback` when there is none.
    QVariant read(const QString& key, const QVariant& fallback = QVariant()) const;
    // Stores `value` under `key`, replacing a value stored under the same key in another case.
    void write(const QString& key, const QVariant& value);

    QVariantMap values() const { return m_values; }

private:
    QVariantMap m_values;
};
