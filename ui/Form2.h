// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace Velmorin {

class CommandLabel;

// The preview window: shows the composed poem, which the poet may edit, select and copy,
// and closes with its own "KAPAT" label (or Escape). Each preview is a fresh window, so it
// always starts empty.
class Form2 : public QDialog {
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

    // The text box's text with CR LF line ends.
    QString poemText() const;
    void setPoemText(const QString &text);

    // Shows the window centred on the screen, as a window of OWNER's, and returns once it
    // has been closed.
    void showModally(QWidget *owner);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPlainTextEdit *m_text = nullptr;
    CommandLabel *m_closeLabel = nullptr;
};

} // namespace Velmorin
