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
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Velmorin
