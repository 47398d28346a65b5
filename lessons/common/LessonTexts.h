// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that several lessons show the same way.

#include <QString>

// The counter on a photo: "3 of 13".
inline QString countText(int index, int count)
{
    return QStringLiteral("%1 of %2").arg(index).arg(count);
}
