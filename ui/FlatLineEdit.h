// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace Velmorin {

// The sheet's text box: a thin one-pixel frame instead of a sunken edge, text starting at
// the top edge, and no length limit (a pasted line is never cut). It holds one line: a line
// break that comes in by paste, drop, input method or key becomes a space, and the paste
// stays one undo step. Its text runs left to right whatever script it starts with, so a
// line starting with a right-to-left word or mark keeps its alignment.
class FlatLineEdit : public QLineEdit {
    Q_OBJECT

public:
    FlatLineEdit(Qt::Alignment alignment, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void pasteOneLine(QClipboard::Mode mode);
    void startUndoStep();
};

} // namespace Velmorin
