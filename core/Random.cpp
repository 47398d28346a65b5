// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Random.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

// Supplies draws from one shared generator, made on first use.
QRandomGenerator& generator()
{
    static QRandomGenerator instance(quint32(QDateTime::currentMSecsSinceEpoch()));
    return instance;
}

} // namespace

namespace Random {

int below(int count)
{
    return count < 1 ? 0 : int(generator().bounded(quint32(count)));
}

void seed(quint64 seed)
{
    // Folds the high half into the low: 0x100000002 seeds with 3, where truncation would give 2.
    generator().seed(quint32(seed ^ (seed >> 32)));
}

} // namespace Random
