// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Velmorin::SheetFonts {

using namespace Qt::StringLiterals;

namespace {

// The first of the families that this machine has. Naming only that one spares the toolkit
// asking the system for fallbacks of every missing face, which slowed the start.
QStringList installedChoice(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family))
            return {family};
    }
    return families;
}

QFont font(const QStringList &families, qreal points, QFont::Weight weight, QFont::StyleHint hint)
{
    QFont result;
    result.setFamilies(families);
    result.setStyleHint(hint);
    result.setPointSizeF(points);
    result.setWeight(weight);
    return result;
}

// Each list is looked up once: the installed faces do not change while the program runs.
QFont sans(qreal points, QFont::Weight weight)
{
    static const QStringList families =
        installedChoice({u"MS Reference Sans Serif"_s, u"Verdana"_s, u"DejaVu Sans"_s});
    return font(families, points, weight, QFont::SansSerif);
}

QFont mono(qreal points)
{
    static const QStringList families = installedChoice({u"Courier New"_s, u"Liberation Mono"_s});
    return font(families, points, QFont::Normal, QFont::Monospace);
}

QFont serif(qreal points)
{
    static const QStringList families = installedChoice({u"Cambria"_s, u"Caladea"_s});
    return font(families, points, QFont::Normal, QFont::Serif);
}

} // namespace

QFont titleBox()
{
    return sans(8.25, QFont::Normal);
}

QFont verseLine()
{
    return sans(6.75, QFont::Normal);
}

QFont caption()
{
    return sans(8.25, QFont::Bold);
}

QFont counter()
{
    return caption();
}

QFont extraCounter()
{
    return mono(8.25);
}

QFont window()
{
    return serif(8.25);
}

} // namespace Velmorin::SheetFonts
