// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatLineEdit.h"

#include "BoxFrameStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <private/qlineedit_p.h>
#include <private/qwidgetlinecontrol_p.h>

namespace Velmorin {

namespace {

// The toolkit's margins between the box's contents and its text line.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
// Characters laid out beyond each edge of the sight, so that what joins or kerns across an
// edge is drawn as in the whole line.
constexpr int Overlap = 8;
constexpr int AroundCursor = 512;

QLineEditPrivate *privateOf(QLineEdit *box)
{
    return static_cast<QLineEditPrivate *>(QWidgetPrivate::get(box));
}

} // namespace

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
    connect(this, &QLineEdit::textChanged, this, [this] { ++m_revision; });
}

void FlatLineEdit::paintEvent(QPaintEvent *event)
{
    if (paintsWhole())
        QLineEdit::paintEvent(event);
    else
        paintInSight();
}

bool FlatLineEdit::paintsWhole() const
{
    // A text that fits is in sight whole, and so is a placeholder; a composition in progress
    // carries the input method's own formats.
    const QWidgetLineControl *control = privateOf(const_cast<FlatLineEdit *>(this))->control;
    const int lineWidth =
        contentsRect().marginsRemoved(textMargins()).width() - 2 * HorizontalMargin;
    return control->composeMode() || text().isEmpty() ||
           qRound(control->naturalTextWidth()) + 1 <= lineWidth;
}

// The toolkit's painting of a text wider than the box, scrolled as it scrolls, with only the
// characters in sight laid out and drawn.
void FlatLineEdit::paintInSight()
{
    QLineEditPrivate *d = privateOf(this);
    QWidgetLineControl *control = d->control;
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    painter.setClipRect(contents);
    const QFontMetrics metrics = fontMetrics();
    d->vscroll = contents.y() + VerticalMargin; // the text stands at the top
    const QRect lineRect(contents.x() + HorizontalMargin, d->vscroll,
                         contents.width() - 2 * HorizontalMargin, metrics.height());
    // The toolkit's scrolling of a text wider than its line: the cursor kept in sight.
    const int cix = cursorX();
    const int widthUsed = qRound(control->naturalTextWidth()) + 1;
    if (cix - d->hscroll >= lineRect.width())
        d->hscroll = cix - lineRect.width() + 1;
    else if (cix - d->hscroll < 0 && d->hscroll < widthUsed)
        d->hscroll = cix;
    else if (widthUsed - d->hscroll < lineRect.width())
        d->hscroll = widthUsed - lineRect.width() + 1;
    else
        d->hscroll = qMax(0, d->hscroll);
    const QPoint topLeft =
        lineRect.topLeft() - QPoint(d->hscroll, control->ascent() - metrics.ascent());

    QPalette palette = this->palette();
    painter.setPen(palette.text().color());
    const Window &window = windowInSight(d->hscroll, contents.width());
    QList<QTextLayout::FormatRange> selections;
    if (control->hasSelectedText()) {
        if (control->palette() != palette ||
            control->palette().currentColorGroup() != palette.currentColorGroup())
            control->setPalette(palette);
        const int start = qBound(window.start, control->selectionStart(), window.end);
        const int end = qBound(window.start, control->selectionEnd(), window.end);
        QTextLayout::FormatRange selection;
        selection.start = start - window.start;
        selection.length = end - start;
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    const qreal baseline = topLeft.y() + control->textLayout()->lineAt(0).ascent();
    const QPointF windowAt(topLeft.x() + window.x, baseline - window.ascent);
    window.layout->draw(&painter, windowAt, selections, contents);
    if (d->cursorVisible && !control->isReadOnly() && control->inputMask().isEmpty() &&
        control->cursorBlinkStatus()) {
        const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel);
        control->setCursorWidth(cursorWidth);
        window.layout->drawCursor(&painter, windowAt, control->cursor() - window.start,
                                  cursorWidth);
    }
}

int FlatLineEdit::cursorX()
{
    const QWidgetLineControl *control = privateOf(this)->control;
    if (m_cursorRevision != m_revision || m_cursorAt != control->cursor()) {
        m_cursorRevision = m_revision;
        m_cursorAt = control->cursor();
        m_cursorX = qRound(control->cursorToX());
    }
    return m_cursorX;
}

const FlatLineEdit::Window &FlatLineEdit::windowInSight(int hscroll, int width)
{
    const QTextLayout *whole = privateOf(this)->control->textLayout();
    if (m_window.layout && m_window.revision == m_revision && m_window.hscroll == hscroll &&
        m_window.width == width && m_window.layout->font() == whole->font())
        return m_window;
    const QTextLine line = whole->lineAt(0);
    int start = line.xToCursor(hscroll - HorizontalMargin);
    int end = line.xToCursor(hscroll + width);
    for (int i = 0; i < Overlap; ++i) {
        start = whole->previousCursorPosition(start);
        end = whole->nextCursorPosition(end);
    }
    // The cursor is kept in sight, and so in the window. Beyond some 33 million pixels the
    // whole line's positions run past what the toolkit can hold, and the sight is no longer
    // where its scrolling says: the window is then the characters around the cursor.
    const int cursor = privateOf(this)->control->cursor();
    if (cursor < start || cursor > end) {
        start = whole->previousCursorPosition(qMax(0, cursor - AroundCursor) + 1);
        end = whole->nextCursorPosition(qMin(int(whole->text().size()), cursor + AroundCursor) - 1);
        start = qMin(start, cursor);
        end = qMax(end, cursor);
    }
    m_window.revision = m_revision;
    m_window.hscroll = hscroll;
    m_window.width = width;
    m_window.start = start;
    m_window.end = end;
    m_window.x = line.cursorToX(start);
    m_window.layout =
        std::make_unique<QTextLayout>(whole->text().mid(start, end - start), whole->font());
    m_window.layout->setTextOption(whole->textOption());
    m_window.layout->setCacheEnabled(true);
    m_window.layout->beginLayout();
    const QTextLine windowLine = m_window.layout->createLine();
    m_window.layout->endLayout();
    m_window.ascent = windowLine.ascent();
    return m_window;
}

} // namespace Velmorin
