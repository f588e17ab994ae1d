// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velmorin {

// Installs what assistive technology sees of the program (Accessibility::install()), with
// the window's classes that have faces of their own: the line boxes, the commands and the
// counters. Each window calls it before it makes its first element.
void installAccessibility();

} // namespace Velmorin
