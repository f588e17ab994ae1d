// SPDX-License-Identifier: GPL-3.0-or-later
#include "Syllables.h"

namespace Velmorin {

namespace {

// Branch-free on purpose: a chain of comparisons that the compiler turns into vector code.
// Setting bit 0x20 lower-cases ASCII and Latin-1 capitals (A→a, Ö→ö, Â→â); no code unit
// outside 0x00–0xFF can land on one of these values. Dotless ı (U+0131) and dotted İ (U+0130)
// differ only in bit 0.
inline bool isVowel(char16_t unit)
{
    const char16_t folded = unit | 0x20;
    return (folded == u'a') | (folded == u'e') | (folded == u'i') | (folded == u'o') |
           (folded == u'u') | (folded == u'ö') | (folded == u'ü') | (folded == u'â') |
           (folded == u'î') | (folded == u'û') | (folded == u'ê') | (folded == u'ô') |
           ((unit | 1) == u'ı');
}

} // namespace

qint64 SesliSay(QStringView text)
{
    const char16_t *units = text.utf16();
    const qsizetype length = text.size();
    qint64 count = 0;
    for (qsizetype i = 0; i < length; ++i)
        count += isVowel(units[i]);
    return count;
}

} // namespace Velmorin
