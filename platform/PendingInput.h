// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velmorin {

// Delivers the input the toolkit has read from the display but not yet handed to the windows,
// in the order it was read. An input method answers some keys as the toolkit reads them (Qt's
// own compose sends a letter composed with a dead key at once), while the keys read before
// them wait in the toolkit's queue until the event loop runs: behind a long rule, "h ^ a"
// would otherwise arrive as "â h". Called before such an answer is delivered.
void deliverPendingInput();

} // namespace Velmorin
