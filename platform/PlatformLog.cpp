// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformLog.h"

namespace Velmorin {

// Warnings stay on; what is decided is said only when asked for.
Q_LOGGING_CATEGORY(platformLog, "velmorin.platform", QtWarningMsg)

} // namespace Velmorin
