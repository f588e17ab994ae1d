// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OneLineEdit.h"

#include <QTextLayout>
#include <memory>

namespace Velmorin {

// The sheet's text box: one line (OneLineEdit) in a thin one-pixel frame instead of a sunken
// edge, with its text starting at the top edge. Its text runs left to right whatever script
// it starts with, so a line starting with a right-to-left word or mark keeps its alignment.
// A text wider than the box is drawn from the few dozen characters in sight, laid out once
// for each scroll position: the toolkit's own painting measures and draws the whole text on
// every repaint and caret blink, which a line of a million characters makes last a second.
class FlatLineEdit : public OneLineEdit {
    Q_OBJECT

public:
    FlatLineEdit(Qt::Alignment alignment, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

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
    };

    bool paintsWhole() const;
    void paintInSight();
    int cursorX();
    const Window &windowInSight(int hscroll, int width);

    int m_revision = 0; // counts the changes of the text
    int m_cursorRevision = -1;
    int m_cursorAt = -1;
    int m_cursorX = 0;
    Window m_window;
};

} // namespace Velmorin
