// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the letters' stroke paths over any bytes: the input is the whole resource.
// Whatever it holds, every letter read has 1 to MaxStrokes strokes of 1 to MaxPoints points,
// each inside the letter view, and nothing else is read.

#include <QString>
#include <cmath>

#include "FuzzCheck.h"
#include "content/LetterStrokes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const LetterStrokes letters = LetterStrokes::fromJson(data);
    bool any = false;
    for (char16_t c = 0; c < 128; ++c) {
        const QList<StrokePath> strokes = letters.strokes(QChar(c));
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        FUZZ_CHECK(letter || strokes.isEmpty());
        FUZZ_CHECK(strokes.size() <= LetterStrokes::kMaxStrokes);
        for (const StrokePath& path : strokes) {
            FUZZ_CHECK(!path.isEmpty() && path.size() <= LetterStrokes::kMaxPoints);
            for (QPointF p : path) {
                FUZZ_CHECK(std::isfinite(p.x()) && p.x() >= 0 && p.x() <= LetterStrokes::kViewWidth);
                FUZZ_CHECK(std::isfinite(p.y()) && p.y() >= 0 && p.y() <= LetterStrokes::kViewHeight);
            }
        }
        any = any || !strokes.isEmpty();
    }
    FUZZ_CHECK(any != letters.isEmpty());
    return 0;
}
