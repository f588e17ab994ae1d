// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoemTextBox.h"

#include "BoxFrameStyle.h"
#include "ThinLine.h"

#include <QMimeData>
#include <QPainter>
#include <cmath>

namespace Velmorin {

PoemTextBox::PoemTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setStyle(BoxFrameStyle::instance()); // which draws its plain frame evenly at any scale
    // A row's direction would otherwise follow its first strong character, and a row
    // opening with a right-to-left word or mark would move to the right edge.
    QTextOption rows = document()->defaultTextOption();
    rows.setTextDirection(Qt::LeftToRight);
    rows.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    document()->setDefaultTextOption(rows);
}

QMimeData *PoemTextBox::createMimeDataFromSelection() const
{
    // The selected text as it stands; the toolkit's own plain-text conversion would also
    // turn no-break spaces into spaces and line separators into LF.
    auto *copied = new QMimeData;
    copied->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    return copied;
}

void PoemTextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // The frame is as many device pixels thick as the scale rounded: at 150 % two, half a
    // device pixel more than a logical pixel. The text area inside it is placed by the toolkit,
    // which rounds each of its edges to the nearest device pixel; where that rounding reaches
    // into the frame (the bottom side at 150 %), the text area paints over the frame's inner
    // row. At such scales the frame is drawn again over the text area, clipped to it.
    const qreal ratio = devicePixelRatio();
    if (ratio == std::round(ratio) || frameShape() != QFrame::Box ||
        frameShadow() != QFrame::Plain || lineWidth() != 1)
        return;
    QPainter painter(viewport());
    ThinLine(&painter).frame(frameRect().translated(-viewport()->pos()),
                             palette().color(QPalette::WindowText));
}

} // namespace Velmorin
