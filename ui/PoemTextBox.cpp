// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoemTextBox.h"

#include "BoxFrameStyle.h"

#include <QMimeData>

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

} // namespace Velmorin
