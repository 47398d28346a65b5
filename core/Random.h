// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one pseudo-random generator, seeded from the clock at start-up.
// Tests seed it to make draws repeatable.

#include <QtGlobal>

namespace Random {

// A whole number drawn uniformly from 0 .. count - 1 (0 when count < 1).
int below(int count);

void seed(quint64 seed);

} // namespace Random
