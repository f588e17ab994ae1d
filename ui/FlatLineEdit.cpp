#include "FlatLineEdit.h"

#include <QPainter>
#include <limits>

namespace Velmorin {

FlatLineEdit::FlatLineEdit(Qt::Alignment alignment, QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(2, 1, 2, 1); // keep the text clear of the frame drawn below
    setAlignment(alignment | Qt::AlignTop);
    setMaxLength(std::numeric_limits<int>::max());
    // Mouse movement over a text box is the box's own: it must not reach the window, whose
    // movement handler recolours the command labels.
    setAttribute(Qt::WA_NoMousePropagation);
}

void FlatLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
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
