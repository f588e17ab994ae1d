// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the Turkish upper-casing, checked on any sequence of UTF-16 code units.

#include "FuzzSupport.h"
#include "TurkishCase.h"

namespace {

// One character of a text: a well-formed surrogate pair, or a single code unit (lone
// surrogates included), read left to right.
struct Character {
    char32_t codePoint;
    qsizetype width;
};

Character characterAt(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode()))
        return {QChar::surrogateToUcs4(unit, text[i + 1].unicode()), 2};
    return {unit, 1};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = VelmorinFuzz::unitsFromBytes(data, size);
    const QString upper = Velmorin::turkishUpper(text);

    FUZZ_CHECK(upper.size() == text.size(), "upper-casing changed the length");

    for (qsizetype i = 0; i < text.size();) {
        const Character before = characterAt(text, i);
        const bool changed =
            QStringView(text).sliced(i, before.width) != QStringView(upper).sliced(i, before.width);

        if (before.codePoint == U'i') {
            FUZZ_CHECK(upper[i] == QChar(0x0130), "i did not become İ");
        } else if (before.codePoint == U'ı') {
            FUZZ_CHECK(upper[i] == QChar(u'I'), "ı did not become I");
        } else if (changed) {
            FUZZ_CHECK(QChar::category(before.codePoint) == QChar::Letter_Lowercase,
                       "a character that is no small letter changed");
            // The capital takes the place of the small letter exactly: a pair for a pair,
            // one unit for one unit.
            const Character after = characterAt(upper, i);
            FUZZ_CHECK(after.width == before.width, "a changed letter changed its width");
            FUZZ_CHECK(QChar::category(after.codePoint) != QChar::Letter_Lowercase,
                       "a small letter was changed into another small letter");
        }
        i += before.width;
    }

    FUZZ_CHECK(Velmorin::turkishUpper(upper) == upper, "upper-casing twice changed the text");
    return 0;
}
