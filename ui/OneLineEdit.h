// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace Velmorin {

// A text box that holds one line of any length: a line break that comes in by paste, drop,
// input method or key becomes a space, and a paste stays one undo step. Text comes in by
// the mouse only while the box holds its window's focus: a middle-click paste, the context
// menu and a drop onto a box that the focus has just been sent away from put nothing in it.
// Its caret never stands past the end of its text.
class OneLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit OneLineEdit(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool holdsFocus() const;
    void pasteOneLine(QClipboard::Mode mode);
    void startUndoStep();
};

} // namespace Velmorin
