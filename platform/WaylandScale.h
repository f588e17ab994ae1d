// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace Velmorin {

// The largest scale among the outputs of the Wayland compositor that WAYLAND_DISPLAY names,
// read from its registry before the toolkit starts; nothing when it cannot be read (no
// compositor, an error, a socket handed over in WAYLAND_SOCKET).
std::optional<int> largestWaylandScale();

} // namespace Velmorin
