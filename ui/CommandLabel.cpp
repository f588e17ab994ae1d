// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLabel.h"

#include "SheetLook.h"

#include <QMouseEvent>

namespace Velmorin {

CommandLabel::CommandLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // no markup, no access keys
    setText(caption);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // movement without a button held must reach the label too
    setTextColour(RestColour);
}

void CommandLabel::activate()
{
    setTextColour(PressedColour);
    emit clicked();
}

QColor CommandLabel::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void CommandLabel::setTextColour(QRgb colour)
{
    SheetLook::setTextColour(this, colour);
}

void CommandLabel::mousePressEvent(QMouseEvent *event)
{
    setTextColour(PressedColour);
    event->accept();
}

void CommandLabel::mouseMoveEvent(QMouseEvent *event)
{
    setTextColour(HoverColour);
    event->accept();
}

void CommandLabel::mouseReleaseEvent(QMouseEvent *event)
{
    setTextColour(PressedColour);
    event->accept();
    // The press grabbed the mouse for this label; releasing outside it is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace Velmorin
