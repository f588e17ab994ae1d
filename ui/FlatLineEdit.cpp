// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatLineEdit.h"

#include <QKeyEvent>
#include <QPainter>

namespace Velmorin {

FlatLineEdit::FlatLineEdit(Qt::Alignment alignment, QWidget *parent) : OneLineEdit(parent)
{
    setFrame(false);
    setTextMargins(2, 1, 2, 1); // keep the text clear of the frame drawn below
    // Absolute: a right-to-left text must not swap left for right.
    setAlignment(alignment | Qt::AlignAbsolute | Qt::AlignTop);
    // Left to right, whatever the first strong character of the text: the box would
    // otherwise lay a line that opens with a right-to-left word or mark out from the right.
    // Its one way to be told is the key that sets a text box's direction.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&leftToRight); // past the one-line keeping: it is no text
    // Mouse movement over a text box is the box's own: it must not reach the window, whose
    // movement handler recolours the command labels.
    setAttribute(Qt::WA_NoMousePropagation);
}

void FlatLineEdit::paintEvent(QPaintEvent *event)
{
    OneLineEdit::paintEvent(event);
    // The frame is the outline of a one-pixel pen around the box, drawn as four filled bars
    // on the pen's own edges (so the same device pixels at any screen scale): filling is
    // direct, where the painter's stroker costs more than all the rest of the box's first
    // paint.
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Shadow);
    const qreal w = width();
    const qreal h = height();
    painter.fillRect(QRectF(-0.5, -0.5, w, 1), colour);
    painter.fillRect(QRectF(-0.5, h - 1.5, w, 1), colour);
    painter.fillRect(QRectF(-0.5, 0.5, 1, h - 2), colour);
    painter.fillRect(QRectF(w - 1.5, 0.5, 1, h - 2), colour);
}

} // namespace Velmorin
