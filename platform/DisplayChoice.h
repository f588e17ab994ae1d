// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velmorin {

// Decides, before the toolkit starts, whether a display can be reached, and which one the
// program will use when none was chosen with QT_QPA_PLATFORM: X when it is reachable,
// Wayland natively when only Wayland is, or when X is reachable in a Wayland session whose
// outputs are not all at scale 1. Returns false when the chosen platform,
// or any when none was chosen, has no display to reach; platforms without a display server
// (offscreen, minimal and the like) always can be.
bool chooseDisplay();

} // namespace Velmorin
