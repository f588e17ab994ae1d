// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the syllable counter, checked on any sequence of UTF-16 code units.

#include "FuzzSupport.h"
#include "Oracles.h"
#include "Syllables.h"
#include "TurkishCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = VelmorinFuzz::unitsFromBytes(data, size);
    const qint64 count = Velmorin::SesliSay(text);

    FUZZ_CHECK(count >= 0, "syllable count is negative");
    FUZZ_CHECK(count <= text.size(), "more syllables than code units");
    FUZZ_CHECK(count == VelmorinFuzz::vowelCount(text),
               "syllable count differs from the vowel count");
    FUZZ_CHECK(count == Velmorin::SesliSay(Velmorin::turkishUpper(text)),
               "upper-casing changed the syllable count");

    // A line counted in two pieces gives the same total; the second piece starts at an odd
    // offset into the buffer whenever the first one has an odd length.
    if (!text.isEmpty()) {
        const qsizetype cut = qsizetype(data[0]) % (text.size() + 1);
        const QStringView view(text);
        FUZZ_CHECK(Velmorin::SesliSay(view.first(cut)) + Velmorin::SesliSay(view.sliced(cut)) ==
                       count,
                   "the counts of two pieces do not add up to the whole");
    }
    return 0;
}
