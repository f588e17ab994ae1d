// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetElementAccessible.h"

class QLineEdit;

namespace Velmorin {

// What assistive technology sees of a one-line text box (the title, the verse lines): an
// editable text that answers every question at once, at any offset, for any text, with the
// pieces (characters, sentences) the toolkit's own line-edit face gives, and words as screen
// readers take them: from a word's start to the next word's, the space after it included. That face
// never returns when asked for the word or sentence at the end of a text that ends with
// one, or for the word at the start of a text that starts with none; and it reports
// text-attribute runs of length zero, so that a screen reader drops a line's last letter:
// this one reads the whole line as one run. Text written through it is cleaned to one line,
// as typed or pasted text is. Its description is the box's own, never the tooltip. Its places
// are the screen's (see SheetElementAccessible); the caret has one at the end of the text too.
class LineBoxAccessible : public SheetElementAccessible,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit LineBoxAccessible(QLineEdit *box);

    // Sent to the box, at once, each time assistive technology reads its description.
    static QEvent::Type descriptionRead();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text textType) const override;
    void setText(QAccessible::Text textType, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *box() const;
    // Offsets as the toolkit passes them (-1 the end, -2 the caret) made plain.
    int resolved(int offset) const;
    int clamped(int offset) const;
    void select(int startOffset, int endOffset);
};

} // namespace Velmorin
