// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenWords.h"

using namespace Qt::StringLiterals;

namespace Velmorin::SpokenWords {

QString titleName()
{
    return u"Şiirin başlığı"_s;
}

QString lineName(int n)
{
    return u"%1. mısra"_s.arg(n);
}

QString quillName(int n)
{
    return u"%1. mısra yazılıyor"_s.arg(n);
}

QString counterName(int n, const QString &count)
{
    return u"%1. mısranın hece sayısı: %2"_s.arg(n).arg(count);
}

QString previewTextName()
{
    return u"Şiirin yazımı"_s;
}

QString closeButtonName()
{
    return u"Kapat"_s;
}

// The descriptions are built on every move between lines: joined rather than formatted with
// arg(), which was most of their cost.
QString syllables(const QString &count)
{
    return count + u" hece"_s;
}

QString lineCount(int n, const QString &count)
{
    return QString::number(n) + u". mısra: "_s + syllables(count);
}

QString thenSaid(const QString &first, const QString &second)
{
    return first + u". "_s + second;
}

QString lineEmpty(int n)
{
    return lineName(n) + u" boş"_s;
}

QString sheetEmptied()
{
    return thenSaid(fieldsEmptied(), titleName());
}

QString fieldsEmptied()
{
    return u"Alanlar boşaltıldı"_s;
}

} // namespace Velmorin::SpokenWords
