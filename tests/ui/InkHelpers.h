// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace SheetTest {

// A widget as it is drawn, with the ratio of its device pixels to logical pixels.
struct Rendering {
    QImage image;
    qreal ratio = 1;
};

// The logical pixel holding the centre of device pixel DEVICE: on a fractional scale a device
// pixel straddles two logical ones, and mostly lies in this one.
inline int logicalOf(int device, qreal ratio)
{
    return int((device + 0.5) / ratio);
}

inline Rendering render(QWidget *widget)
{
    const QPixmap pixmap = widget->grab();
    return {pixmap.toImage().convertToFormat(QImage::Format_RGB32), pixmap.devicePixelRatio()};
}

// The logical rectangle covered by the device pixels of AREA (logical) that differ from
// BACKGROUND; empty when none does.
inline QRect inkWithin(const Rendering &drawn, const QRect &area, QRgb background)
{
    const QRect device(QPoint(int(area.left() * drawn.ratio), int(area.top() * drawn.ratio)),
                       QPoint(int((area.right() + 1) * drawn.ratio) - 1,
                              int((area.bottom() + 1) * drawn.ratio) - 1));
    QRect ink;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (drawn.image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return {};
    return QRect(QPoint(logicalOf(ink.left(), drawn.ratio), logicalOf(ink.top(), drawn.ratio)),
                 QPoint(logicalOf(ink.right(), drawn.ratio), logicalOf(ink.bottom(), drawn.ratio)));
}

// The device pixels where two renderings of the same widget differ, in logical points.
inline QList<QPoint> changedPoints(const Rendering &before, const Rendering &after)
{
    QList<QPoint> changed;
    for (int y = 0; y < after.image.height(); ++y) {
        for (int x = 0; x < after.image.width(); ++x) {
            if (before.image.pixel(x, y) != after.image.pixel(x, y))
                changed << QPoint(logicalOf(x, after.ratio), logicalOf(y, after.ratio));
        }
    }
    return changed;
}

} // namespace SheetTest
