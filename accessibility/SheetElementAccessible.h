// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace Velmorin {

// The face of one of the program's own widgets (the main window, its boxes, labels, counters
// and notices), whose extents are told in the pixels assistive technology places things by:
// the windowing system's own. Under X those are the screen's device pixels, which the toolkit's
// logical pixels are not on a scaled desktop (a scale factor, Xft.dpi); the toolkit's faces and
// its bridge to the desktop pass logical pixels on as they are, so that a magnifier would aim
// at half the place at 200 %. Natively on Wayland the toolkit's pixels are the compositor's.
class SheetElementAccessible : public QAccessibleWidget {
public:
    SheetElementAccessible(QWidget *widget, QAccessible::Role role);

    QRect rect() const override;

    // A rectangle, and a point, of the toolkit's global logical pixels in the window system's
    // pixels, and back, for the window that shows WIDGET.
    static QRect toScreen(const QWidget *widget, const QRectF &logical);
    static QPoint fromScreen(const QWidget *widget, const QPoint &onScreen);
};

} // namespace Velmorin
