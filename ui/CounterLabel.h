// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextLayout>
#include <QWidget>

class QPainter;

namespace Velmorin {

// A verse line's syllable counter. Its box is too narrow for a count of four digits or
// more, and it may neither grow nor show a tooltip; so its caption may reach beyond the box
// over the bare background beside it, centred on the box where there is room, and condensed
// when even that space is too narrow. A widget cannot draw outside itself: the window asks
// each counter whose area a repaint touches to draw its caption there. The caption is laid
// out once per change of the count that is drawn. What screen readers hear of the count, the
// counter's name and its line's description, is LineCountDescriber's.
class CounterLabel : public QWidget {
    Q_OBJECT

public:
    // The counter of verse line countedLine; counters that belong to no line pass nullptr.
    CounterLabel(QWidget *countedLine, const QRect &geometry, const QFont &font, QWidget *parent);

    QString caption() const;
    // The only way to change the count shown: it redraws the caption.
    void setCaption(const QString &caption);

    // Where in the window the caption is drawn: empty when there is nothing to draw.
    QRect drawnArea() const;
    // Draws the caption with a painter of the parent window.
    void paintCaption(QPainter &painter) const;

private:
    void layOutCaption() const;
    void repaintCaption(const QRect &before);
    QRect freeSpace() const;

    QWidget *m_countedLine;
    QString m_caption;
    // The caption as last laid out, which is what the window draws.
    mutable QTextLayout m_text;
    mutable QPointF m_origin; // the caption's top left corner, in the window
    mutable qreal m_condensed = 1;
    mutable QRect m_drawnArea;
};

} // namespace Velmorin
