// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace Velmorin {

BoxFrameStyle *BoxFrameStyle::instance()
{
    static QPointer<BoxFrameStyle> style;
    if (!style) {
        style = new BoxFrameStyle;
        style->setParent(qApp);
    }
    return style;
}

void BoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit)
        drawFrame(option, painter);
}

void BoxFrameStyle::drawFrame(const QStyleOption *option, QPainter *painter)
{
    // The outline of a one-pixel pen around the box, drawn as four filled bars on the pen's
    // own edges (so the same device pixels at any screen scale): filling is direct, where the
    // painter's stroker costs more than all the rest of the box's first paint.
    const QColor colour = option->palette.color(QPalette::Shadow);
    const qreal w = option->rect.width();
    const qreal h = option->rect.height();
    painter->fillRect(QRectF(-0.5, -0.5, w, 1), colour);
    painter->fillRect(QRectF(-0.5, h - 1.5, w, 1), colour);
    painter->fillRect(QRectF(-0.5, 0.5, 1, h - 2), colour);
    painter->fillRect(QRectF(w - 1.5, 0.5, 1, h - 2), colour);
}

} // namespace Velmorin
