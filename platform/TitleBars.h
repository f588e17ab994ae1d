// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform.h"

#include <QStringView>

namespace Velmorin {

// Who draws the title bars (titleBarPainter(), in Platform.h), from the toolkit's platform
// plugin and whether the Wayland compositor offers server-side decorations (read only under
// Wayland); said in the log.
TitleBarPainter titleBarPainter(QStringView platform, bool serverDecorationsOffered);

} // namespace Velmorin
