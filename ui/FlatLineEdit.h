// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OneLineEdit.h"

#include <QBasicTimer>
#include <QGlyphRun>
#include <QTextLayout>
#include <memory>

namespace Velmorin {

// The sheet's text box: one line (OneLineEdit) in a thin one-pixel frame instead of a sunken
// edge, with its text starting at the top edge. Its text runs left to right whatever script
// it starts with, so a line starting with a right-to-left word or mark keeps its alignment.
// A text wider than the box is drawn from the few dozen characters in sight, laid out once
// for each scroll position: the toolkit's own painting measures and draws the whole text on
// every repaint, which a line of a million characters makes last a second. The caret's blink
// is the box's own too, at the platform's pace: the toolkit's blink measures the whole line to
// find the caret on every beat, and a focused box at rest is then as costly as its line is long.
class FlatLineEdit : public OneLineEdit {
    Q_OBJECT

public:
    FlatLineEdit(Qt::Alignment alignment, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // The part of the text in sight, laid out alone, and where the whole line puts it.
    struct Window {
        int revision = -1;
        int hscroll = 0;
        int width = 0;
        int start = 0;
        int end = 0;
        qreal x = 0;
        qreal ascent = 0;
        std::unique_ptr<QTextLayout> layout;
        QList<QGlyphRun> runs; // its glyphs, once a beat of the blink needs them
    };

    bool paintsWhole() const;
    void paintInSight(const QRect &area);
    void drawGlyphsNear(QPainter &painter, Window &window, QPointF at, const QRect &area) const;
    void restartBlink();
    int cursorX();
    Window &windowInSight(int hscroll, int width);

    int m_revision = 0; // counts the changes of the text
    int m_cursorRevision = -1;
    int m_cursorAt = -1;
    int m_cursorX = 0;
    Window m_window;
    QBasicTimer m_blink;
    bool m_caretShown = true; // the blink's phase
    QRect m_caretRect;        // where the last painting in sight put the caret, with margins
};

} // namespace Velmorin
