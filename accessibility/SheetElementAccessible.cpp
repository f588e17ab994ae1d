// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetElementAccessible.h"

#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>

namespace Velmorin {

namespace {

// The window whose screen and scale the toolkit maps the widget's pixels by; none before the
// window first shows, when its pixels are taken as they are.
const QWindow *shownIn(const QWidget *widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

} // namespace

SheetElementAccessible::SheetElementAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QRect SheetElementAccessible::rect() const
{
    return toScreen(widget(), QAccessibleWidget::rect());
}

// As the toolkit places the window itself: from the screen's origin, by the window's factor.
// Each edge rounded to the nearest pixel: a caret, no wider than its place, stays so.
QRect SheetElementAccessible::toScreen(const QWidget *widget, const QRectF &logical)
{
    const QWindow *window = shownIn(widget);
    const QRectF native = window ? QHighDpi::toNativePixels(logical, window) : logical;
    const QPoint topLeft = native.topLeft().toPoint();
    const QPoint end = native.bottomRight().toPoint();
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPoint SheetElementAccessible::fromScreen(const QWidget *widget, const QPoint &onScreen)
{
    const QWindow *window = shownIn(widget);
    return window ? QHighDpi::fromNativePixels(onScreen, window) : onScreen;
}

} // namespace Velmorin
