// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurkishCase.h"

namespace Velmorin {

namespace {

char32_t upperOfSmallLetter(char32_t c)
{
    if (c == U'i')
        return U'İ';
    if (c == U'ı')
        return U'I';
    if (QChar::category(c) != QChar::Letter_Lowercase)
        return c;
    return QChar::toUpper(c);
}

} // namespace

QString turkishUpper(QStringView text)
{
    QString upper(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(upper.data());
    const char16_t *in = text.utf16();
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const bool pair =
            QChar::isHighSurrogate(in[i]) && i + 1 < length && QChar::isLowSurrogate(in[i + 1]);
        if (!pair) {
            const char32_t mapped = upperOfSmallLetter(in[i]);
            // A BMP letter always maps inside the BMP; the check keeps the length promise.
            out[i] = QChar::requiresSurrogates(mapped) ? in[i] : char16_t(mapped);
            continue;
        }
        const char32_t mapped = upperOfSmallLetter(QChar::surrogateToUcs4(in[i], in[i + 1]));
        const bool staysPaired = QChar::requiresSurrogates(mapped);
        out[i] = staysPaired ? QChar::highSurrogate(mapped) : in[i];
        out[i + 1] = staysPaired ? QChar::lowSurrogate(mapped) : in[i + 1];
        ++i;
    }
    return upper;
}

} // namespace Velmorin
