// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFit.h"

#include <algorithm>

namespace Velmorin {

namespace {

// The start of a span of length along an area from areaStart of areaLength, kept inside it.
int keptInside(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

WindowFit fitWindow(const QRect &designed, const QRect &available)
{
    if (available.isEmpty() || designed.isEmpty())
        return {designed, LayoutZoom()};
    // Rounded, the zoomed size never exceeds the area: the factor takes the longer side to
    // the area's whole number of pixels at most.
    const qreal factor = std::min({qreal(1), qreal(available.width()) / designed.width(),
                                   qreal(available.height()) / designed.height()});
    const LayoutZoom zoom(factor);
    const QSize size = zoom.size(designed.size());
    const QPoint place(
        keptInside(designed.left(), size.width(), available.left(), available.width()),
        keptInside(designed.top(), size.height(), available.top(), available.height()));
    return {QRect(place, size), zoom};
}

} // namespace Velmorin
