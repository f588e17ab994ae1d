// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThinLine.h"

#include <QPaintDevice>
#include <QPainter>

namespace Velmorin {

ThinLine::ThinLine(QPainter *painter)
    : m_painter(painter), m_toDevice(painter->deviceTransform()),
      m_toLogical(m_toDevice.inverted()),
      m_width(qMax(1, qRound(painter->device()->devicePixelRatio())))
{
}

void ThinLine::frame(const QRect &box, const QColor &colour) const
{
    // Four filled bars: filling is direct, where the painter's stroker costs more than all the
    // rest of a box's first paint.
    const QRect device = toDevice(box);
    const int side = device.height() - 2 * m_width;
    fill(QRect(device.left(), device.top(), device.width(), m_width), colour);
    fill(QRect(device.left(), device.bottom() - m_width + 1, device.width(), m_width), colour);
    fill(QRect(device.left(), device.top() + m_width, m_width, side), colour);
    fill(QRect(device.right() - m_width + 1, device.top() + m_width, m_width, side), colour);
}

void ThinLine::vertical(QPoint top, QPoint bottom, const QColor &colour) const
{
    const QRect device = toDevice(QRect(top, bottom));
    fill(QRect(device.left(), device.top(), m_width, device.height()), colour);
}

QRect ThinLine::toDevice(const QRect &logical) const
{
    // Corner by corner, as the painter's clip and its fills round a rectangle.
    const QRectF exact(logical);
    return QRect::span(m_toDevice.map(exact.topLeft()).toPoint(),
                       m_toDevice.map(exact.bottomRight()).toPoint())
        .adjusted(0, 0, -1, -1);
}

void ThinLine::fill(const QRect &device, const QColor &colour) const
{
    // Unscaled, the device pixels are the logical ones, moved: a whole-pixel fill is the
    // painter's quickest, and most screens are unscaled.
    if (m_toDevice.type() <= QTransform::TxTranslate) {
        m_painter->fillRect(device.translated(-qRound(m_toDevice.dx()), -qRound(m_toDevice.dy())),
                            colour);
        return;
    }
    // Whole device pixels given in logical coordinates land back on the same pixels: the
    // round trip is off by far less than the half pixel that would move an edge.
    m_painter->fillRect(m_toLogical.mapRect(QRectF(device)), colour);
}

} // namespace Velmorin
