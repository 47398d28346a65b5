// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting pieces out of any text with any separator and piece number.

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzCheck.h"
#include <QStringList>

#include "language/clsLIBTEXT.h"

// Checks StringPiece against QString::split, which serves as a second, independent way to cut the
// same text. Only a separator of one UTF-16 unit can be compared so; other lengths must never
// match.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const qint32 number = input.ConsumeIntegral<qint32>();
    const std::string separator = input.ConsumeRandomLengthString(3);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const QString list = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QString sep = QString::fromUtf8(separator.data(), qsizetype(separator.size()));
    const QString piece = clsLIBTEXT().StringPiece(list, sep, number);

    // With no match the whole list is piece 1, and other numbers give "0".
    if (sep.size() != 1) {
        FUZZ_CHECK(piece == QStringLiteral("0") || (number == 1 && piece == list));
        return 0;
    }
    // For "a|b|" split gives three pieces, the last empty: number 3 must give an empty text,
    // number 4 "0".
    const QStringList pieces = list.split(sep);
    if (number >= 1 && number <= pieces.size())
        FUZZ_CHECK(piece == pieces.at(number - 1));
    else
        FUZZ_CHECK(piece == QStringLiteral("0"));
    return 0;
}
