// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetLook.h"

#include "SheetLayout.h"

#include <QWidget>

namespace Velmorin::SheetLook {

void setTextColour(QWidget *widget, QRgb colour)
{
    QPalette coloured = widget->palette();
    coloured.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    widget->setPalette(coloured);
}

void setUpShownText(QWidget *widget, const QRect &geometry, const QFont &font)
{
    widget->setGeometry(geometry);
    widget->setFont(font);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    setTextColour(widget, SheetLayout::TextColour);
}

} // namespace Velmorin::SheetLook
