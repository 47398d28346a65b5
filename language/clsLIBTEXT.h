// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts single pieces out of a separated text list.

#include <QString>

class clsLIBTEXT {
public:
    // The number-th piece (from 1) of `text` split at the one-character `separator`;
    // "0" when there is no such piece. A separator of more than one character never matches.
    QString StringPiece(const QString& text, const QString& separator, qint32 number) const;
};
