// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBreaks.h"

#include <algorithm>

namespace Velmorin {

namespace {

constexpr char16_t CarriageReturn = u'\r';
constexpr char16_t LineFeed = u'\n';

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
        return true;
    default:
        return false;
    }
}

} // namespace

bool containsLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

QString replaceLineBreaks(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineBreak(c)) {
            result.append(c);
            continue;
        }
        result.append(u' ');
        if (c == CarriageReturn && i + 1 < text.size() && text[i + 1] == LineFeed)
            ++i; // CR LF is one break
    }
    return result;
}

} // namespace Velmorin
