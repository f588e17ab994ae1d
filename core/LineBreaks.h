// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velmorin {

// The title and the verse lines are one line each: a line break that comes in with pasted
// or dropped text would split the composed poem. Each break (CR LF as one, CR, LF, VT, FF,
// NEL U+0085, U+2028, U+2029) becomes one space; every other character stays.
bool containsLineBreak(QStringView text);
QString replaceLineBreaks(QStringView text);

} // namespace Velmorin
