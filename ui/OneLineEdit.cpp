// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneLineEdit.h"

#include "LineBreaks.h"
#include "OneLineValidator.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <limits>

namespace Velmorin {

OneLineEdit::OneLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max()); // a pasted line is never cut
    setValidator(new OneLineValidator(this));
    // The toolkit's history can put the caret past the end: redoing the first typing after
    // a caret move ("a", Left, Right, "bir", undo, undo, redo) leaves it one past "a", and
    // the next letter would be written behind a space nobody typed.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (position > text().size())
            setCursorPosition(int(text().size()));
    });
}

void OneLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the selection, as the box itself would.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteOneLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (!containsLineBreak(event->text())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent oneLine(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(),
                      replaceLineBreaks(event->text()), event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&oneLine);
    event->setAccepted(oneLine.isAccepted());
}

void OneLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The press that opened it has given the box the focus, and the rules may have sent the
    // focus on: then there is no menu, as there is no typing.
    event->accept();
    if (!holdsFocus())
        return;
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste is known by its caption, in the box's own words and translation.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) != pasteCaption)
            continue;
        action->disconnect(this); // from the box's own paste, however it was connected
        connect(action, &QAction::triggered, this, [this] {
            if (holdsFocus())
                pasteOneLine(QClipboard::Clipboard);
        });
    }
    menu->popup(event->globalPos());
}

void OneLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X selection where it was pressed; the press gave the box
    // the focus, which the rules may have sent on.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        if (holdsFocus()) {
            deselect();
            pasteOneLine(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void OneLineEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *dropped = event->mimeData();
    if (!holdsFocus()) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    if (!dropped || !containsLineBreak(dropped->text())) {
        QLineEdit::dropEvent(event);
    } else {
        QMimeData oneLine;
        oneLine.setText(replaceLineBreaks(dropped->text()));
        QDropEvent copy(event->position(), event->possibleActions(), &oneLine, event->buttons(),
                        event->modifiers(), event->type());
        copy.setDropAction(event->dropAction());
        QLineEdit::dropEvent(&copy);
        event->setDropAction(copy.dropAction());
        event->setAccepted(copy.isAccepted());
    }
}

void OneLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!containsLineBreak(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent oneLine(event->preeditString(), event->attributes());
    oneLine.setCommitString(replaceLineBreaks(event->commitString()), event->replacementStart(),
                            event->replacementLength());
    QLineEdit::inputMethodEvent(&oneLine);
    event->setAccepted(oneLine.isAccepted());
}

bool OneLineEdit::holdsFocus() const
{
    // The window's focus, not the application's: a window the toolkit does not count as
    // active (an X server without a window manager) still has a box that takes the keys.
    return window()->focusWidget() == this;
}

void OneLineEdit::pasteOneLine(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    startUndoStep();
    insert(replaceLineBreaks(pasted));
    startUndoStep();
}

void OneLineEdit::startUndoStep()
{
    // The box closes its undo step whenever its cursor moves; a paste is a step of its own,
    // apart from the typing before and after it. A selection about to be replaced starts
    // its own step, and moving the cursor would lose it.
    const int at = cursorPosition();
    if (hasSelectedText() || text().isEmpty())
        return;
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

} // namespace Velmorin
