// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxFrameStyle.h"

#include "ThinLine.h"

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
    ThinLine(painter).frame(option->rect, option->palette.color(QPalette::Shadow));
}

} // namespace Velmorin
