// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

struct wl_display;

namespace Velmorin {

// Whether PLUGIN, a name of the toolkit's platform plugins, is one of its Wayland plugins
// (wayland, wayland-egl and the like): the one answer to "is this Wayland?", before the
// toolkit starts and after.
bool waylandPlatform(QStringView plugin);

// Whether the toolkit runs on Wayland, through whichever of its Wayland plugins.
bool toolkitOnWayland();

// The toolkit's own connection to the Wayland compositor, which Qt's platform interface hands
// out; null away from Wayland (X, offscreen). What the program asks of the compositor beyond
// the toolkit goes over this connection, each in an event queue of its own.
wl_display *toolkitWaylandDisplay();

} // namespace Velmorin
