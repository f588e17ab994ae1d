// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBoxAccessible.h"

#include "LineBreaks.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Velmorin {

namespace {

using Boundary = QAccessible::TextBoundaryType;

// A piece of the text from start to end; Nothing where there is none, as the toolkit answers.
struct Piece {
    int start = -1;
    int end = -1;
};
constexpr Piece Nothing{};

QTextBoundaryFinder::BoundaryType finderType(Boundary boundary)
{
    if (boundary == QAccessible::WordBoundary)
        return QTextBoundaryFinder::Word;
    if (boundary == QAccessible::SentenceBoundary)
        return QTextBoundaryFinder::Sentence;
    return QTextBoundaryFinder::Grapheme;
}

// A box holds one line: it is the one piece of its kind, with no line before or after it.
bool wholeLine(Boundary boundary)
{
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

// Where one piece ends and the next starts. A word runs from its start to the start of the
// next, the spaces and marks after it included, as screen readers take words (the word-start
// pieces of the desktop's accessibility interface, which GTK gives): moving to the next word
// is then heard as the word moved over. A sentence ends where the next starts or where its
// last item ends.
//
// No edge falls between the two halves of a surrogate pair, whatever the finder says: Qt 6.4
// puts a grapheme boundary inside the pair of an emoji that an Indic, Thai, Tibetan or
// Myanmar letter follows (🌹क), and a screen reader would read half a character.
bool atEdge(const QTextBoundaryFinder &finder)
{
    const QString text = finder.string();
    const qsizetype at = finder.position();
    if (0 < at && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())
        return false;
    const QTextBoundaryFinder::BoundaryReasons reasons = finder.boundaryReasons();
    if (finder.type() == QTextBoundaryFinder::Word)
        return reasons & QTextBoundaryFinder::StartOfItem;
    return reasons & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// The nearest edge at or before position, or the start of the text. Where the text starts
// with what is no word, the toolkit's own face looks for an edge before the start, and never
// returns.
int edgeAtOrBefore(QTextBoundaryFinder &finder, int position)
{
    finder.setPosition(position);
    while (finder.position() > 0 && !atEdge(finder))
        finder.toPreviousBoundary();
    return int(finder.position());
}

// The nearest edge after position, or the end of the text (size), position < size. The
// finder moves strictly forward and stops at the end, so the loop cannot run for good.
int edgeAfter(QTextBoundaryFinder &finder, int position, int size)
{
    finder.setPosition(position);
    do
        finder.toNextBoundary();
    while (finder.position() < size && !atEdge(finder));
    return int(finder.position());
}

QString answer(const QString &text, Piece piece, int *startOffset, int *endOffset)
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return piece.start < 0 ? QString() : text.mid(piece.start, piece.end - piece.start);
}

QString rgb(const QColor &colour)
{
    return u"rgb(%1,%2,%3)"_s.arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace

LineBoxAccessible::LineBoxAccessible(QLineEdit *box)
    : SheetElementAccessible(box, QAccessible::EditableText)
{
}

QEvent::Type LineBoxAccessible::descriptionRead()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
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
    return SheetElementAccessible::interface_cast(type);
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
    if (textType == QAccessible::Description) {
        QEvent read(descriptionRead());
        QCoreApplication::sendEvent(box(), &read);
        // Its own, even when empty: the toolkit would give the tooltip in its place, which
        // repeats the box's name ("2. Mısra"), and an empty description is how a count's
        // news is taken back unheard.
        return box()->accessibleDescription();
    }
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

// The pieces of the text are the toolkit's own line-edit face's, piece for piece, but for
// the words (see atEdge), with its answer where there is none: empty, from -1 to -1 (an
// empty text, an offset outside it, no character at the end, nothing before the first piece
// or after the last). Where that face never returns, this one answers as it does elsewhere:
// the end of the text belongs to its last word and sentence, and a text that starts with no
// word starts with a piece all the same. A line is one piece, as the box holds one line.
QString LineBoxAccessible::textAtOffset(int offset, Boundary boundaryType, int *startOffset,
                                        int *endOffset) const
{
    const QString text = box()->text();
    const int size = int(text.size());
    int at = resolved(offset);
    if (text.isEmpty() || at < 0 || at > size)
        return answer(text, Nothing, startOffset, endOffset);
    if (wholeLine(boundaryType))
        return answer(text, {0, size}, startOffset, endOffset);
    if (at == size && boundaryType == QAccessible::CharBoundary)
        return answer(text, Nothing, startOffset, endOffset);
    if (at == size)
        at = size - 1; // in the last word or sentence
    QTextBoundaryFinder finder(finderType(boundaryType), text);
    const int start = edgeAtOrBefore(finder, at);
    return answer(text, {start, edgeAfter(finder, start, size)}, startOffset, endOffset);
}

// The piece that ends at the nearest edge at or before offset. Before the first piece the
// toolkit's own face answers an empty piece from -1 to 0; here that is nothing, as at 0.
QString LineBoxAccessible::textBeforeOffset(int offset, Boundary boundaryType, int *startOffset,
                                            int *endOffset) const
{
    const QString text = box()->text();
    const int size = int(text.size());
    const int at = resolved(offset);
    if (text.isEmpty() || at <= 0 || at > size || wholeLine(boundaryType))
        return answer(text, Nothing, startOffset, endOffset);
    QTextBoundaryFinder finder(finderType(boundaryType), text);
    const int end = edgeAtOrBefore(finder, at);
    if (end == 0)
        return answer(text, Nothing, startOffset, endOffset);
    return answer(text, {edgeAtOrBefore(finder, end - 1), end}, startOffset, endOffset);
}

// The piece that starts at the nearest edge after offset.
QString LineBoxAccessible::textAfterOffset(int offset, Boundary boundaryType, int *startOffset,
                                           int *endOffset) const
{
    const QString text = box()->text();
    const int size = int(text.size());
    const int at = resolved(offset);
    if (text.isEmpty() || at < 0 || at >= size || wholeLine(boundaryType))
        return answer(text, Nothing, startOffset, endOffset);
    QTextBoundaryFinder finder(finderType(boundaryType), text);
    const int start = edgeAfter(finder, at, size);
    if (start == size)
        return answer(text, Nothing, startOffset, endOffset);
    return answer(text, {start, edgeAfter(finder, start, size)}, startOffset, endOffset);
}

int LineBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

// The box tells only where its cursor stands; a character stands where the text's own
// layout puts it relative to the cursor. At the end of the text (the one place in an empty
// box) there is no character but the caret's place: of no width, a line high, as GTK's entry
// tells it, so that a magnifier following the caret finds it while the poet types.
QRect LineBoxAccessible::characterRect(int offset) const
{
    const QString text = box()->text();
    if (offset < 0 || offset > text.size())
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
    qreal from = line.cursorToX(offset);
    qreal to = from;
    if (offset < text.size()) {
        // A mark or the second half of a surrogate pair stands where its whole character does.
        const int first = layout.previousCursorPosition(offset + 1);
        from = line.cursorToX(first);
        to = line.cursorToX(layout.nextCursorPosition(first));
    }
    const QRectF place(origin + std::min(from, to), cursor.top(), std::abs(to - from),
                       line.height());
    return toScreen(box(), QRectF(box()->mapToGlobal(place.topLeft()), place.size()));
}

int LineBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = box()->mapFromGlobal(fromScreen(box(), point));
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
