// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The letter-data walks over any letter data resource: the input is the resource's bytes, the
// letter and entry number to look for are taken from the input's last bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzCheck.h"
#include "content/ResourceStore.h"
#include "content/WordData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const char letter = input.ConsumeIntegralInRange<char>('A' - 1, 'Z' + 1);
    const bool spaced = input.ConsumeBool();
    const int index = input.ConsumeIntegralInRange<int>(-2, 40);
    const std::string resource = input.ConsumeRemainingBytesAsString();

    ResourceStore::setOverride(
        QStringLiteral("DATA"), QStringLiteral("US_INF"), QByteArray(resource.data(), qsizetype(resource.size())));
    const QString data = WordDataText(QStringLiteral("AMERICAN"), QStringLiteral("INF"));
    const QString wanted = spaced ? QStringLiteral(" %1 ").arg(QLatin1Char(letter)) : QString(QLatin1Char(letter));

    const LetterEntry word = letterWordWalk(wanted, index, data);
    FUZZ_CHECK(word.count >= 0 && word.count <= 32767);
    FUZZ_CHECK(word.letterFound || (!word.entryFound && word.count == 0));
    FUZZ_CHECK(!word.entryFound || (word.sentences.size() == 3 && index >= 1 && index <= word.count));
    FUZZ_CHECK(word.entryFound || word.sentences.isEmpty());

    const LetterEntry picture = letterPictureWalk(wanted, index, data);
    FUZZ_CHECK(picture.count >= 0 && picture.count <= 32767);
    FUZZ_CHECK(!picture.entryFound || picture.letterFound);
    FUZZ_CHECK(!picture.letterFound || picture.letter == wanted);
    FUZZ_CHECK(picture.sentences.isEmpty());
    FUZZ_CHECK(!picture.word.contains(QLatin1Char('|')) && !word.word.contains(QLatin1Char('|')));
    WordResourceName(picture.word);
    return 0;
}
