// SPDX-License-Identifier: GPL-3.0-or-later
// The Turkish upper-casing, checked on any sequence of UTF-16 code units against the
// capitals written out in Oracles.h.

#include "FuzzSupport.h"
#include "Oracles.h"
#include "TurkishCase.h"

using VelmorinFuzz::characterAt;

// Walks the fuzzed text and its upper-cased copy in step, one character at a time, and compares
// each pair with the capital the oracle gives; the lengths are compared first, since one index
// serves both strings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = VelmorinFuzz::unitsFromBytes(data, size);
    const QString upper = Velmorin::turkishUpper(text);

    FUZZ_CHECK(upper.size() == text.size(), "upper-casing changed the length");
    for (qsizetype i = 0; i < text.size();) {
        const VelmorinFuzz::Character before = characterAt(text, i);
        const VelmorinFuzz::Character after = characterAt(upper, i);
        const bool right = after.width == before.width &&
                           after.codePoint == VelmorinFuzz::capitalOf(before.codePoint);
        // Both branches check the same condition; the table only selects which message a failure
        // gives.
        if (VelmorinFuzz::isWritten(before.codePoint))
            FUZZ_CHECK(right, "a letter of the written table did not become its capital");
        else
            FUZZ_CHECK(right, "a character outside the table did not become its simple capital");
        // The equal widths checked above keep this index at a character's start in both strings.
        i += before.width;
    }
    FUZZ_CHECK(Velmorin::turkishUpper(upper) == upper, "upper-casing twice changed the text");
    return 0;
}
