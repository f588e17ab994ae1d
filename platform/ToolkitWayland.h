// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct wl_display;

namespace Velmorin {

// The toolkit's own connection to the Wayland compositor, which Qt's platform interface hands
// out; null away from Wayland (X, offscreen). What the program asks of the compositor beyond
// the toolkit goes over this connection, each in an event queue of its own.
wl_display *toolkitWaylandDisplay();

} // namespace Velmorin
