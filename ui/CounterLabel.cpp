// SPDX-License-Identifier: GPL-3.0-or-later
#include "CounterLabel.h"

#include "CommandLabel.h"
#include "SheetLayout.h"

#include <QPainter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Velmorin {

namespace {

constexpr int Clearance = 1; // pixels kept free towards the window's edge and the line box

} // namespace

CounterLabel::CounterLabel(int n, QWidget *countedLine, const QRect &geometry, const QFont &font,
                           QWidget *parent)
    : QLabel(parent), m_number(n), m_countedLine(countedLine)
{
    setTextFormat(Qt::PlainText);
    setGeometry(geometry);
    setFont(font);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Movement over a counter is its own: it must not reach the window.
    setAttribute(Qt::WA_NoMousePropagation);
    QPalette blueText = palette();
    blueText.setColor(QPalette::WindowText, QColor::fromRgb(CommandLabel::RestColour));
    setPalette(blueText);
}

void CounterLabel::setCaption(const QString &caption)
{
    setText(caption);
    if (parentWidget())
        parentWidget()->update(freeSpace());
    if (!m_countedLine)
        return;
    setAccessibleName(u"%1. mısranın hece sayısı: %2"_s.arg(m_number).arg(caption));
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
    if (isHidden() || text().isEmpty())
        return;
    painter.save();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect box = geometry();
    const qreal width = QFontMetricsF(font()).horizontalAdvance(text());
    if (width <= box.width()) {
        painter.drawText(box, int(alignment()), text());
    } else {
        // Centred on the box, kept inside the free space, condensed to fit it.
        const QRect space = freeSpace();
        const qreal shown = std::min(width, qreal(space.width()));
        const qreal left = std::clamp(box.center().x() + 0.5 - shown / 2, qreal(space.left()),
                                      space.left() + space.width() - shown);
        painter.translate(left, box.top());
        painter.scale(shown / width, 1);
        painter.drawText(QRectF(0, 0, width, box.height()), Qt::AlignLeft | Qt::AlignTop, text());
    }
    painter.restore();
}

void CounterLabel::paintEvent(QPaintEvent *)
{
    // Nothing: the window draws the caption (paintCaption), which may reach past the box.
}

} // namespace Velmorin
