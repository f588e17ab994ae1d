// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

class QFont;
class QRect;
class QWidget;

namespace Velmorin::SheetLook {

// The one place a widget's text colour is written.
void setTextColour(QWidget *widget, QRgb colour);

// A text that shows on the sheet but reacts to nothing (a label's, a counter's): its place,
// its font and the sheet's text colour; mouse movement over it does not reach the window.
void setUpShownText(QWidget *widget, const QRect &geometry, const QFont &font);

} // namespace Velmorin::SheetLook
