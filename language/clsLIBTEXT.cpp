// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/clsLIBTEXT.h"

QString clsLIBTEXT::StringPiece(const QString& text, const QString& separator, qint32 number) const
{
    // Walks the text one character at a time, comparing each with the whole separator.
    qint64 count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (QStringView(text).mid(i, 1) != separator)
            continue;
        ++count;
        if (count == qint64(number) - 1)
            start = i + 1;
        else if (count == number)
            return text.mid(start, i - start);
    }
    if (count == qint64(number) - 1)
        return text.mid(start);
    return QStringLiteral("0");
}
