// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "Platform.h"
#include "SpokenWords.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace Velmorin {

using namespace Qt::StringLiterals;

namespace {

constexpr int RowHeight = 26;
constexpr int CloseButtonSize = 20;
// Between the close button and the box's right edge: the button stays clear of the centred
// title (see titleFont()).
constexpr int CloseButtonMargin = 3;

// The font the toolkit sizes a box by: it makes a box at least as wide as its title in this
// font and 50 pixels more, which leaves 25 on either side of a centred title, room for the
// close button and its margin.
QFont titleFont()
{
    return QApplication::font("QMdiSubWindowTitleBar");
}

} // namespace

MessageBox::MessageBox(const QString &prompt, const QString &title, StandardButtons buttons,
                       StandardButton defaultButton, QWidget *parent, TitleBarPainter titleBar)
    : QMessageBox(QMessageBox::Information, title, prompt, buttons, parent)
{
    setTextFormat(Qt::PlainText);
    setDefaultButton(defaultButton);
    tieTextToTheBox(prompt);
    if (titleBar == TitleBarPainter::Program)
        drawTitleRow();
}

// Orca reads a box either as the window opens, its title and the text of its loose labels,
// or as the focus reaches the default button; which of the two it presents depends on the
// order in which it takes the opening's events (a box opened by a flat-review click was
// heard as its button alone), and Orca 48 presents both. The text label is therefore tied to
// the box (a buddy is reported as a label for it: no longer loose text) and the prompt goes
// before the default button's name ("Çıkmak istediğinize emin misiniz? Evet"): heard once,
// before the button, however the box was reached, given back by where-am-I on the button,
// and shown before the button on a braille display (Orca 43 shows a focused button by its
// name alone; Orca 48 puts a description after it). A toolkit that reports the tie from the
// box's side too (Qt 6.11) has the box named by its text, which Orca 51 reads with the box:
// the button then keeps its own name, which would repeat it.
void MessageBox::tieTextToTheBox(const QString &prompt)
{
    auto *text = findChild<QLabel *>(u"qt_msgbox_label"_s);
    if (text)
        text->setBuddy(this);
    QPushButton *button = defaultButton();
    if (!button || (text && labelledBy(text)))
        return;
    const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
    button->setAccessibleName(prompt + u' ' + face->text(QAccessible::Name));
}

bool MessageBox::labelledBy(const QWidget *label)
{
    const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this);
    if (!face)
        return false;
    const auto labels = face->relations(QAccessible::Label);
    return std::any_of(labels.cbegin(), labels.cend(),
                       [label](const auto &tie) { return tie.first->object() == label; });
}

QMessageBox::StandardButton MessageBox::ask(QWidget *parent, const QString &prompt,
                                            const QString &title, StandardButtons buttons,
                                            StandardButton defaultButton)
{
    MessageBox box(prompt, title, buttons, defaultButton, parent, titleBarPainter());
    // Opens centred over the main window under GNOME Shell too (see hintModalDialog).
    hintModalDialog(&box);
    return StandardButton(box.exec());
}

void MessageBox::drawTitleRow()
{
    setWindowFlag(Qt::FramelessWindowHint);
    // The box's own layout keeps below the row; the toolkit's sizing counts the row in.
    setContentsMargins(0, RowHeight, 0, 0);
    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName(u"closeButton"_s);
    m_closeButton->setText(u"×"_s);
    m_closeButton->setToolTip(u"Kapat"_s);
    m_closeButton->setAccessibleName(SpokenWords::closeButtonName());
    m_closeButton->setAutoRaise(true);
    // The keyboard stays with the box's own buttons: Return answers the default.
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    // A box closed answers as Escape does: Tamam, or Hayır for the exit question.
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
}

QRect MessageBox::titleRow() const
{
    return m_closeButton ? QRect(0, 0, width(), RowHeight) : QRect();
}

void MessageBox::resizeEvent(QResizeEvent *event)
{
    QMessageBox::resizeEvent(event);
    if (m_closeButton)
        m_closeButton->setGeometry(width() - CloseButtonMargin - CloseButtonSize,
                                   (RowHeight - CloseButtonSize) / 2, CloseButtonSize,
                                   CloseButtonSize);
}

void MessageBox::paintEvent(QPaintEvent *event)
{
    QMessageBox::paintEvent(event);
    if (!m_closeButton)
        return;
    QPainter painter(this);
    const QRect row = titleRow();
    painter.fillRect(row, palette().color(QPalette::Button));
    painter.setFont(titleFont());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(row, Qt::AlignCenter | Qt::TextSingleLine, windowTitle());
    // One device pixel at any scale: under the row, and round the frameless box.
    painter.setPen(QPen(palette().color(QPalette::Mid), 0));
    painter.drawLine(row.bottomLeft(), row.bottomRight());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MessageBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && titleRow().contains(event->position().toPoint()) &&
        windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    QMessageBox::mousePressEvent(event);
}

} // namespace Velmorin
