// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The subject lists, the picture-word list and the character count over any data resource:
// the input is the resource's bytes, the subject key is taken from the input's last bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzCheck.h"
#include "content/ResourceStore.h"
#include "content/WordData.h"

namespace {
// Feeds one run of arbitrary bytes to the word-data readers as both the subject list and the
// picture-word list, then checks that their counts, lists and flags agree. The overrides are
// installed first, because the texts are then read back through WordDataText. The keys end with an
// empty one and a lone bar, to try subjects that are no ordinary word.
const char* const kSubjects[] = { "ANIMALS", "COLORS", "FRUIT", "GENERAL", "MUSICAL", "NATURAL", "PETS", "SPORTS",
    "TRANSPORT", "VEGETABLES", "", "|" };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const QString subject =
        QString::fromLatin1(kSubjects[input.ConsumeIntegralInRange<size_t>(0, std::size(kSubjects) - 1)]);
    const bool british = input.ConsumeBool();
    const std::string resource = input.ConsumeRemainingBytesAsString();
    const QByteArray data(resource.data(), qsizetype(resource.size()));

    // Variant and prefix are chosen from the same flag, so that the overrides are the resources
    // the variant reads.
    const QString variant = british ? QStringLiteral("ENGLISH") : QStringLiteral("AMERICAN");
    const QString prefix = british ? QStringLiteral("ENG_") : QStringLiteral("US_");
    ResourceStore::setOverride(QStringLiteral("DATA"), prefix + QStringLiteral("WRDS"), data);
    ResourceStore::setOverride(QStringLiteral("DATA"), prefix + QStringLiteral("PICANDWORDS"), data);

    const SubjectBlock block = subjectWordsIn(subject, WordDataText(variant, QStringLiteral("WRDS")));
    FUZZ_CHECK(block.count >= 0 && block.count <= 32767);
    // The count may exceed the number of words, but never the reverse.
    FUZZ_CHECK(block.words.size() <= block.count);
    FUZZ_CHECK(block.found || (block.count == 0 && block.words.isEmpty()));

    const QString text = WordDataText(variant, QStringLiteral("PICANDWORDS"));
    FUZZ_CHECK(text.size() <= data.size());
    const QStringList words = pictureWordsIn(text);
    // There is one word per bar: "a|b|c" has two bars and must give two words.
    FUZZ_CHECK(QString::number(words.size()) == CharacterCount(text, QStringLiteral("|")));
    for (const QString& word : words)
        FUZZ_CHECK(!word.contains(QLatin1Char('|')));
    // The text's own first character is a separator sure to occur; an empty text gives an empty
    // separator, which must count 0.
    const QString some = text.left(1);
    FUZZ_CHECK(CharacterCount(text, some).toInt() == (some.isEmpty() ? 0 : text.count(some)));
    // A two-character separator counts 0 even where the text contains it.
    FUZZ_CHECK(CharacterCount(text, QStringLiteral("ab")) == QStringLiteral("0"));
    return 0;
}
