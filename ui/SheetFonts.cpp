#include "SheetFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Velmorin::SheetFonts {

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
    result.setFamilies(installedChoice(families));
    result.setStyleHint(hint);
    result.setPointSizeF(points);
    result.setWeight(weight);
    return result;
}

} // namespace

QFont sans(qreal points, QFont::Weight weight)
{
    return font({"MS Reference Sans Serif", "Verdana", "DejaVu Sans"}, points, weight,
                QFont::SansSerif);
}

QFont mono(qreal points)
{
    return font({"Courier New", "Liberation Mono"}, points, QFont::Normal, QFont::Monospace);
}

QFont serif(qreal points)
{
    return font({"Cambria", "Caladea"}, points, QFont::Normal, QFont::Serif);
}

} // namespace Velmorin::SheetFonts
