// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxFrameStyle.h"

#include "ThinLine.h"

#include <QApplication>
#include <QFrame>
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

void BoxFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    // A plain box one pixel wide (the preview's text box): the toolkit rounds its position and
    // its size apart, and on a scaled screen its last row or column can fall outside the box.
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::Box &&
        !(frame->state & (State_Sunken | State_Raised)) && frame->lineWidth == 1) {
        ThinLine(painter).frame(option->rect, option->palette.color(QPalette::WindowText));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void BoxFrameStyle::drawFrame(const QStyleOption *option, QPainter *painter)
{
    ThinLine(painter).frame(option->rect, option->palette.color(QPalette::Shadow));
}

} // namespace Velmorin
