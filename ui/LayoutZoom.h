// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

namespace Velmorin {

// How much smaller than designed a window lays itself out, where the screen has no room for it
// at the desktop's scale: every place, size and font of the design taken by the same factor,
// so that text, frames and pictures are drawn at the smaller size, each at the screen's own
// resolution. At 1 (every screen the window fits) it gives the design back exactly.
//
// The design's places are in logical pixels at 100 %. Each edge is taken by the factor and
// rounded, not each size: elements that meet in the design meet when zoomed.
class LayoutZoom {
public:
    LayoutZoom() = default;
    explicit LayoutZoom(qreal factor);

    qreal factor() const { return m_factor; }
    bool isIdentity() const { return m_factor == 1.0; }

    int length(int designed) const;
    QPoint point(QPoint designed) const;
    QSize size(QSize designed) const;
    QRect rect(const QRect &designed) const;
    QFont font(const QFont &designed) const;

private:
    qreal m_factor = 1.0;
};

} // namespace Velmorin
