// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace Velmorin::SheetFonts {

// The faces the sheet was designed with, each followed by the nearest free face of the same
// size and weight, so every text shows on a machine without the first choice.
QFont sans(qreal points, QFont::Weight weight);
QFont mono(qreal points);
QFont serif(qreal points);

} // namespace Velmorin::SheetFonts
