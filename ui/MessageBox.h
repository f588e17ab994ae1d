// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class QToolButton;

namespace Velmorin {

enum class TitleBarPainter;

// The program's message boxes (the exit question, the about box, the empty-title warning): the
// toolkit's own box, with the information icon, plain text and a default button. Where the
// desktop draws no title bars (titleBarPainter, in Platform.h) the box is frameless and draws
// its title row itself: the whole title, centred, a close button that answers as Escape does,
// and nothing else; the row moves the box as a title bar does.
class MessageBox : public QMessageBox {
    Q_OBJECT

public:
    MessageBox(const QString &prompt, const QString &title, StandardButtons buttons,
               StandardButton defaultButton, QWidget *parent, TitleBarPainter titleBar);

    // Shows the box modally over PARENT, marked a modal dialog for the compositor, and returns
    // the button chosen.
    static StandardButton ask(QWidget *parent, const QString &prompt, const QString &title,
                              StandardButtons buttons, StandardButton defaultButton);

    // The title row the box draws itself; empty where the desktop draws its title bar.
    QRect titleRow() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // What screen readers read of the box's text (see the definition).
    void tieTextToTheBox(const QString &prompt);
    // Whether screen readers are told that label names the box.
    bool labelledBy(const QWidget *label);
    void drawTitleRow();

    QToolButton *m_closeButton = nullptr;
};

} // namespace Velmorin
