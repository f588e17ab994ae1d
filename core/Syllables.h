// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace Velmorin {

// Syllable count of one verse line. In Turkish every syllable holds exactly one vowel, so
// this counts the vowel letters: a e ı i o ö u ü, the circumflexed â î û ê ô, and their
// capitals (İ included). Each UTF-16 code unit is looked at on its own; any length is
// counted exactly.
qint64 SesliSay(QStringView text);

} // namespace Velmorin
