// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

namespace Velmorin {

// Lines one logical pixel wide, filled on whole device pixels. On a scaled screen a line
// placed between device pixels, or by a pen centred on a pixel's edge, comes out thinner on
// one side than on the other, or not at all; here every line is the same whole number of
// device pixels wide (the scale, rounded), on the box's outermost pixels, with edges rounded
// as the widget's clip rounds them, so nothing of the box shows outside its frame. At a scale
// of 1 these are exactly the logical pixels.
class ThinLine {
public:
    explicit ThinLine(QPainter *painter);

    // A frame on the outermost pixels of BOX (logical).
    void frame(const QRect &box, const QColor &colour) const;
    // A vertical line from TOP to BOTTOM, both included (logical).
    void vertical(QPoint top, QPoint bottom, const QColor &colour) const;

private:
    // The device pixels a logical rectangle covers, each edge rounded to the nearest.
    QRect toDevice(const QRect &logical) const;
    void fill(const QRect &device, const QColor &colour) const;

    QPainter *m_painter;
    QTransform m_toDevice;
    QTransform m_toLogical;
    int m_width; // of a line, in device pixels
};

} // namespace Velmorin
