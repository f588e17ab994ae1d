// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatLineEdit.h"

#include "BoxFrameStyle.h"

#include <QKeyEvent>

namespace Velmorin {

FlatLineEdit::FlatLineEdit(Qt::Alignment alignment, QWidget *parent) : OneLineEdit(parent)
{
    setFrame(false);
    setStyle(BoxFrameStyle::instance()); // which draws the thin frame
    setTextMargins(2, 1, 2, 1);          // keep the text clear of that frame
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

} // namespace Velmorin
