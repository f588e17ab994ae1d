// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatLineEdit.h"

#include "LineBreaks.h"
#include "OneLineValidator.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <limits>

namespace Velmorin {

FlatLineEdit::FlatLineEdit(Qt::Alignment alignment, QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(2, 1, 2, 1); // keep the text clear of the frame drawn below
    // Absolute: a right-to-left text must not swap left for right.
    setAlignment(alignment | Qt::AlignAbsolute | Qt::AlignTop);
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(this));
    // Left to right, whatever the first strong character of the text: the box would
    // otherwise lay a line that opens with a right-to-left word or mark out from the right.
    // Its one way to be told is the key that sets a text box's direction.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&leftToRight);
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

void FlatLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
    } else if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the selection, as the box itself would.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteOneLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
    } else if (containsLineBreak(event->text())) {
        QKeyEvent oneLine(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(),
                          replaceLineBreaks(event->text()), event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&oneLine);
        event->setAccepted(oneLine.isAccepted());
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void FlatLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste is known by its caption, in the box's own words and translation.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) != pasteCaption)
            continue;
        action->disconnect(this); // from the box's own paste, however it was connected
        connect(action, &QAction::triggered, this, [this] { pasteOneLine(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void FlatLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X selection where it was pressed.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteOneLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FlatLineEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *dropped = event->mimeData();
    if (!dropped || !containsLineBreak(dropped->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData oneLine;
    oneLine.setText(replaceLineBreaks(dropped->text()));
    QDropEvent copy(event->position(), event->possibleActions(), &oneLine, event->buttons(),
                    event->modifiers(), event->type());
    copy.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

void FlatLineEdit::inputMethodEvent(QInputMethodEvent *event)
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

void FlatLineEdit::pasteOneLine(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    startUndoStep();
    insert(replaceLineBreaks(pasted));
    startUndoStep();
}

void FlatLineEdit::startUndoStep()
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
