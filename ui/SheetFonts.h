// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace Velmorin::SheetFonts {

// The font of each kind of text on the sheet and the preview, named once here. Each face
// the sheet was designed with is followed by the nearest free face of the same size and
// weight, so every text shows on a machine without the first choice.
QFont titleBox();     // the poem's title as typed
QFont verseLine();    // a verse line as typed
QFont caption();      // the title label and the command labels
QFont counter();      // a verse line's syllable count
QFont extraCounter(); // the hidden counter after the last line
QFont window();       // the window's own face, which no element shows

} // namespace Velmorin::SheetFonts
