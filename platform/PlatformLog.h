// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace Velmorin {

// Where the platform library says what it decided and why: which display, who draws the
// title bars, what the compositor offers for dialogs. Its debug messages are off unless
// QT_LOGGING_RULES turns them on ("velmorin.platform.debug=true"); the toolkit reads the rules
// the first time a message is asked for, which may be before the application object exists.
Q_DECLARE_LOGGING_CATEGORY(platformLog)

} // namespace Velmorin
