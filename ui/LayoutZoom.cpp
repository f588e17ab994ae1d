// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutZoom.h"

#include <cmath>

namespace Velmorin {

LayoutZoom::LayoutZoom(qreal factor) : m_factor(factor) {}

int LayoutZoom::length(int designed) const
{
    return int(std::lround(designed * m_factor));
}

QPoint LayoutZoom::point(QPoint designed) const
{
    return {length(designed.x()), length(designed.y())};
}

QSize LayoutZoom::size(QSize designed) const
{
    return {length(designed.width()), length(designed.height())};
}

QRect LayoutZoom::rect(const QRect &designed) const
{
    const QPoint topLeft = point(designed.topLeft());
    const QPoint end = point(designed.topLeft() + QPoint(designed.width(), designed.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QFont LayoutZoom::font(const QFont &designed) const
{
    if (isIdentity())
        return designed;
    QFont zoomed = designed;
    if (designed.pointSizeF() > 0)
        zoomed.setPointSizeF(designed.pointSizeF() * m_factor);
    else
        zoomed.setPixelSize(std::max(1, length(designed.pixelSize())));
    return zoomed;
}

} // namespace Velmorin
