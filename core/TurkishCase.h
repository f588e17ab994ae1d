// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velmorin {

// Upper-cases a text the way a Turkish writer expects, whatever the machine's locale:
// i → İ and ı → I, every other small letter to its simple capital. One code unit (or one
// surrogate pair) in, the same number out: the length never changes, so ß stays ß
// instead of becoming SS. Characters that are not small letters stay as they are.
QString turkishUpper(QStringView text);

} // namespace Velmorin
