// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace Velmorin {

// A verse line's syllable counter. Its box is too narrow for a count of four digits or
// more, and it may neither grow nor show a tooltip; so the window draws the caption, which
// then reaches beyond the box over the bare background beside it, centred on the box where
// there is room, and condensed when even that space is too narrow. Screen readers hear the
// count as the counter's name, and as its line's description (LineCountDescriber).
class CounterLabel : public QLabel {
    Q_OBJECT

public:
    // Counter n of verse line countedLine; counters that belong to no line pass nullptr.
    CounterLabel(int n, QWidget *countedLine, const QRect &geometry, const QFont &font,
                 QWidget *parent);

    void setCaption(const QString &caption);

    // Draws the caption with a painter of the parent window.
    void paintCaption(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect freeSpace() const;

    int m_number;
    QWidget *m_countedLine;
};

} // namespace Velmorin
