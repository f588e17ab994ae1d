// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace Velmorin {

// The preview's text box. What the poet copies from it (Ctrl+C, the context menu, a drag,
// the X selection) is the selected characters exactly, no-break spaces and line separators
// included; only the ends of its rows become LF. Rows run left to right and start at the
// left edge whatever script they begin with.
class PoemTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PoemTextBox(QWidget *parent);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Velmorin
