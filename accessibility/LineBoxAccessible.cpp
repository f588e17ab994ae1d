// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBoxAccessible.h"

#include "LineBreaks.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Velmorin {

namespace {

struct Piece {
    int start = 0;
    int end = 0;
};

bool wholeLine(QAccessible::TextBoundaryType boundary)
{
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary)
{
    if (boundary == QAccessible::WordBoundary)
        return QTextBoundaryFinder::Word;
    if (boundary == QAccessible::SentenceBoundary)
        return QTextBoundaryFinder::Sentence;
    return QTextBoundaryFinder::Grapheme;
}

// Where one piece ends and the next starts. Between words, only where a word meets what is
// not one: a run of spaces or marks is a piece of its own.
bool atEdge(const QTextBoundaryFinder &finder)
{
    if (!finder.isAtBoundary())
        return false;
    return finder.type() != QTextBoundaryFinder::Word ||
           (finder.boundaryReasons() &
            (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
}

// The piece of a one-line text that holds offset, 0 <= offset < size. Each loop moves the
// finder strictly towards an end of the text and stops there, so neither can run for good.
Piece pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int size = int(text.size());
    if (wholeLine(boundary))
        return {0, size};
    QTextBoundaryFinder finder(finderType(boundary), text);
    finder.setPosition(offset);
    int start = offset;
    while (start > 0 && !atEdge(finder))
        start = std::max(int(finder.toPreviousBoundary()), 0);
    finder.setPosition(offset);
    int end = int(finder.toNextBoundary());
    while (end > 0 && end < size && !atEdge(finder))
        end = int(finder.toNextBoundary());
    return {start, end > offset ? end : size};
}

// The piece that holds offset, 0 <= offset <= size: at the end, an empty piece, except
// that the end belongs to the line.
Piece pieceHolding(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int size = int(text.size());
    if (offset < size)
        return pieceAt(text, offset, boundary);
    return wholeLine(boundary) ? Piece{0, size} : Piece{size, size};
}

QString answer(const QString &text, Piece piece, int *startOffset, int *endOffset)
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text.mid(piece.start, piece.end - piece.start);
}

QString rgb(const QColor &colour)
{
    return u"rgb(%1,%2,%3)"_s.arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace

LineBoxAccessible::LineBoxAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit *LineBoxAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

void *LineBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString LineBoxAccessible::text(QAccessible::Text textType) const
{
    if (textType == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(textType);
}

void LineBoxAccessible::setText(QAccessible::Text textType, const QString &text)
{
    if (textType != QAccessible::Value) {
        QAccessibleWidget::setText(textType, text);
        return;
    }
    if (!box()->isReadOnly())
        box()->setText(replaceLineBreaks(text));
}

int LineBoxAccessible::resolved(int offset) const
{
    if (offset == -2)
        return box()->cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

int LineBoxAccessible::clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

void LineBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int LineBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void LineBoxAccessible::select(int startOffset, int endOffset)
{
    const int start = clamped(resolved(startOffset));
    const int end = clamped(resolved(endOffset));
    box()->setSelection(start, end - start);
}

void LineBoxAccessible::addSelection(int startOffset, int endOffset)
{
    select(startOffset, endOffset); // the box holds one selection: a new one replaces it
}

void LineBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void LineBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        select(startOffset, endOffset);
}

int LineBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void LineBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(clamped(resolved(position)));
}

QString LineBoxAccessible::text(int startOffset, int endOffset) const
{
    const int start = clamped(resolved(startOffset));
    const int end = clamped(resolved(endOffset));
    return start < end ? box()->text().mid(start, end - start) : QString();
}

QString LineBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    const QString text = box()->text();
    const int at = resolved(offset);
    if (boundaryType == QAccessible::NoBoundary)
        return answer(text, {0, int(text.size())}, startOffset, endOffset);
    if (at != clamped(at)) // before the start or past the end: nothing, at that end
        return answer(text, {clamped(at), clamped(at)}, startOffset, endOffset);
    return answer(text, pieceHolding(text, at, boundaryType), startOffset, endOffset);
}

QString LineBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    const QString text = box()->text();
    const int at = resolved(offset);
    if (at != clamped(at) || boundaryType == QAccessible::NoBoundary)
        return answer(text, {clamped(at), clamped(at)}, startOffset, endOffset);
    const Piece current = pieceHolding(text, at, boundaryType);
    if (current.start == 0)
        return answer(text, {}, startOffset, endOffset);
    return answer(text, pieceAt(text, current.start - 1, boundaryType), startOffset, endOffset);
}

QString LineBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    const QString text = box()->text();
    const int size = int(text.size());
    const int at = resolved(offset);
    if (at != clamped(at) || boundaryType == QAccessible::NoBoundary)
        return answer(text, {clamped(at), clamped(at)}, startOffset, endOffset);
    const Piece current = pieceHolding(text, at, boundaryType);
    if (current.end >= size)
        return answer(text, {size, size}, startOffset, endOffset);
    return answer(text, pieceAt(text, current.end, boundaryType), startOffset, endOffset);
}

int LineBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

// The box tells only where its cursor stands; a character stands where the text's own
// layout puts it relative to the cursor.
QRect LineBoxAccessible::characterRect(int offset) const
{
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    QTextLayout layout(text, box()->font());
    QTextOption option;
    option.setTextDirection(box()->layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QRectF cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const qreal origin = cursor.center().x() - line.cursorToX(box()->cursorPosition());
    // A mark or the second half of a surrogate pair stands where its whole character does.
    const int first = layout.previousCursorPosition(offset + 1);
    const qreal from = line.cursorToX(first);
    const qreal to = line.cursorToX(layout.nextCursorPosition(first));
    const QRectF place(origin + std::min(from, to), cursor.top(), std::abs(to - from),
                       line.height());
    return QRect(box()->mapToGlobal(place.topLeft().toPoint()), place.size().toSize());
}

int LineBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = box()->mapFromGlobal(point);
    if (!box()->rect().contains(inside) || characterCount() == 0)
        return -1;
    return std::min(box()->cursorPositionAt(inside), characterCount() - 1);
}

void LineBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to show its cursor: to the end of the substring, then to its start.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString LineBoxAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    // One font and one colour for the whole text: one run, wherever it is asked for.
    *startOffset = 0;
    *endOffset = characterCount();
    const QFont font = box()->font();
    const QPalette palette = box()->palette();
    return u"font-family:\"%1\";font-size:%2pt;font-weight:%3;color:%4;background-color:%5;"_s
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(int(font.weight()))
        .arg(rgb(palette.color(QPalette::Text)), rgb(palette.color(QPalette::Base)));
}

void LineBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineBoxAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (box()->isReadOnly())
        return;
    select(startOffset, endOffset);
    if (box()->hasSelectedText())
        box()->del();
    box()->insert(replaceLineBreaks(text));
}

} // namespace Velmorin
