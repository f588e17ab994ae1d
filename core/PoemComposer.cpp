// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoemComposer.h"

#include "PoemSheet.h"
#include "TurkishCase.h"

namespace Velmorin {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// Only the plain space is trimmed; tabs and other blanks belong to the line.
QStringView trimSpaces(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}

} // namespace

QString composePoem(const QString &title, const QStringList &lines, const QString &priorText)
{
    QString poem = priorText;
    poem +=
        QStringLiteral("   [ ") + turkishUpper(title) + QStringLiteral(" ] ") + LineEnd + LineEnd;
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        const QString line = lines.value(n - 1);
        poem += u' ';
        poem += trimSpaces(turkishUpper(line));
        poem += LineEnd;
        if (n % 4 == 0)
            poem += LineEnd;
        if (line.isEmpty())
            break;
    }
    return poem;
}

} // namespace Velmorin
