// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Activatable.h"
#include "SheetLayout.h"

#include <QLabel>

namespace Velmorin {

// A text label that acts as a button: the window has no push buttons, and its commands
// answer the mouse through their text colour alone (blue at rest, white under the pointer,
// red when pressed). It never takes the keyboard focus; screen readers meet it as a button
// with a press action (CommandLabelAccessible).
class CommandLabel : public QLabel, public Activatable {
    Q_OBJECT

public:
    static constexpr QRgb RestColour = SheetLayout::TextColour;
    static constexpr QRgb HoverColour = SheetLayout::HoverColour;
    static constexpr QRgb PressedColour = SheetLayout::PressedColour;

    CommandLabel(const QString &caption, QWidget *parent);

    QColor textColour() const;
    void setTextColour(QRgb colour);

    // A press that comes from assistive technology rather than the mouse: the label turns
    // red and its command runs, as after a click.
    void activate() override;

signals:
    // A left button pressed and released on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace Velmorin
