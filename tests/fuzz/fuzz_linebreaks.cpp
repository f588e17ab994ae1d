// SPDX-License-Identifier: GPL-3.0-or-later
// The line-break replacement, checked on any sequence of UTF-16 code units against the
// list of Unicode's line and paragraph separators written out in Oracles.h.

#include "FuzzSupport.h"
#include "LineBreaks.h"
#include "Oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = VelmorinFuzz::unitsFromBytes(data, size);
    const QString oneLine = Velmorin::replaceLineBreaks(text);

    FUZZ_CHECK(Velmorin::containsLineBreak(text) == VelmorinFuzz::holdsBreak(text),
               "a break was missed, or a unit that is no break was taken for one");
    // Each break, CR LF as one, becomes one space; every other unit stays in its order.
    FUZZ_CHECK(oneLine == VelmorinFuzz::oneLine(text), "the text on one line is wrong");
    FUZZ_CHECK(Velmorin::replaceLineBreaks(oneLine) == oneLine, "replacing twice changed it");
    return 0;
}
