// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutZoom.h"

#include <QRect>

namespace Velmorin {

// Where a window stands and how large it lays itself out, so that all of it lies within the
// screen's available area (what the desktop's panels leave free), in the toolkit's logical
// pixels at the desktop's scale:
// - a window that fits where it asks to stand stays there, as designed;
// - one that would run past an edge moves in, as little as it needs;
// - one larger than the area is laid out smaller (zoom below 1), as large as fits, and then
//   placed as above.
// An empty area (a screen that tells none) leaves the window as designed.
struct WindowFit {
    QRect geometry; // the window's place and size, zoomed
    LayoutZoom zoom;
};

WindowFit fitWindow(const QRect &designed, const QRect &available);

} // namespace Velmorin
