// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace Velmorin {

// The program's style, with the sheet's thin one-pixel frame drawn on a text box's panel, and
// a plain one-pixel box frame (the preview's text box) drawn as evenly on a scaled screen.
// The frame is drawn with the painter the box paints its panel with: a painter of its own,
// begun after the box has painted, cost as much again as the frame itself on each repaint.
// The box's text, cursor and selection stay inside its margins, clear of the frame, so the
// frame may come before them.
class BoxFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The one instance, owned by the application.
    static BoxFrameStyle *instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    BoxFrameStyle() = default;
    static void drawFrame(const QStyleOption *option, QPainter *painter);
};

} // namespace Velmorin
