#include "SheetFonts.h"

#include <QStringList>

namespace Velmorin::SheetFonts {

namespace {

QFont font(const QStringList &families, qreal points, QFont::Weight weight, QFont::StyleHint hint)
{
    QFont result;
    result.setFamilies(families);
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
