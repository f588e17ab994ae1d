// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the line-break replacement, checked on any sequence of UTF-16 code units.

#include "FuzzSupport.h"
#include "LineBreaks.h"

namespace {

bool isBreak(QChar c)
{
    return Velmorin::containsLineBreak(QStringView(&c, 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = VelmorinFuzz::unitsFromBytes(data, size);
    const QString oneLine = Velmorin::replaceLineBreaks(text);

    FUZZ_CHECK(!Velmorin::containsLineBreak(oneLine), "a line break is left");
    FUZZ_CHECK(Velmorin::containsLineBreak(text) == (oneLine != text),
               "the text changed without a break, or kept one");
    // Walk both: every unit that is no break stays in its order; every break, a CR LF pair
    // as one, becomes exactly one space.
    qsizetype out = 0;
    for (qsizetype in = 0; in < text.size(); ++in, ++out) {
        FUZZ_CHECK(out < oneLine.size(), "the result is too short");
        if (!isBreak(text[in])) {
            FUZZ_CHECK(oneLine[out] == text[in], "a character that is no break changed");
            continue;
        }
        FUZZ_CHECK(oneLine[out] == QChar(u' '), "a break did not become a space");
        if (text[in] == QChar(u'\r') && in + 1 < text.size() && text[in + 1] == QChar(u'\n'))
            ++in;
    }
    FUZZ_CHECK(out == oneLine.size(), "the result is too long");
    FUZZ_CHECK(Velmorin::replaceLineBreaks(oneLine) == oneLine, "replacing twice changed it");
    return 0;
}
