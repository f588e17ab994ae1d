// SPDX-License-Identifier: GPL-3.0-or-later
#include "CounterLabel.h"

#include "SheetLook.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmorin {

namespace {

constexpr int Clearance = 1; // pixels kept free towards the window's edge and the line box

} // namespace

CounterLabel::CounterLabel(QWidget *countedLine, const QRect &geometry, const QFont &font,
                           QWidget *parent)
    : QWidget(parent), m_countedLine(countedLine)
{
    SheetLook::setUpShownText(this, geometry, font);
    m_text.setCacheEnabled(true); // the shaped caption is kept for drawing
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    m_text.setTextOption(oneLine);
}

QString CounterLabel::caption() const
{
    return m_caption;
}

void CounterLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    // Before the counter shows, nothing is drawn: its first paint lays the caption out.
    const bool shown = isVisible();
    const QRect before = shown ? drawnArea() : QRect();
    m_caption = caption;
    if (shown)
        repaintCaption(before);
}

// A caption inside the box, before and after, is the counter's own repaint (the window's under
// it, joined with the other widgets' that the same event made); one that reaches past the box
// is the window's.
void CounterLabel::repaintCaption(const QRect &before)
{
    if (geometry().contains(before | drawnArea()))
        update();
    else if (parentWidget())
        parentWidget()->update(freeSpace());
}

// The caption's place: centred on the box at the top where it fits; else centred on the
// box, kept inside the free space, condensed to fit it. Laid out when first drawn: a rule
// may clear a count and write it back before anything is drawn.
void CounterLabel::layOutCaption() const
{
    if (m_text.text() == m_caption && !m_drawnArea.isNull())
        return;
    m_text.setText(m_caption);
    m_text.setFont(font());
    m_text.beginLayout();
    QTextLine line = m_text.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 256); // one line, however long
    m_text.endLayout();
    const qreal width = line.naturalTextWidth();
    const QRect box = geometry();
    const QRect space = freeSpace();
    const qreal shown = width <= box.width() ? width : std::min(width, qreal(space.width()));
    const qreal centredLeft = box.left() + (box.width() - width) / 2;
    m_condensed = shown / width;
    m_origin = QPointF(width <= box.width()
                           ? centredLeft
                           : std::clamp(box.center().x() + 0.5 - shown / 2, qreal(space.left()),
                                        space.left() + space.width() - shown),
                       box.top());
    m_drawnArea = QRectF(m_origin, QSizeF(shown, box.height())).toAlignedRect() | box;
}

QRect CounterLabel::drawnArea() const
{
    if (isHidden() || m_caption.isEmpty())
        return {};
    layOutCaption();
    return m_drawnArea;
}

// The bare background beside the box: from the window's left edge to the line box in the
// left column, from the line box to the window's right edge in the right column.
QRect CounterLabel::freeSpace() const
{
    if (!m_countedLine || !parentWidget())
        return geometry();
    const QRect line = m_countedLine->geometry();
    const bool leftColumn = line.left() > geometry().right();
    const int left = leftColumn ? Clearance : line.right() + 1 + Clearance;
    const int right = leftColumn ? line.left() - Clearance : parentWidget()->width() - Clearance;
    return QRect(left, geometry().top(), right - left, geometry().height());
}

void CounterLabel::paintCaption(QPainter &painter) const
{
    if (drawnArea().isEmpty())
        return;
    painter.save();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(m_origin);
    painter.scale(m_condensed, 1);
    m_text.draw(&painter, QPointF(0, 0));
    painter.restore();
}

} // namespace Velmorin
