// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Velmorin {

// Builds the text the preview window shows: the bracketed title in capitals, a blank line,
// then the verse lines in capitals, one space in, grouped in stanzas of four. Lines are
// written up to and including the first empty one, which stands as a line of one space.
// Every line ends with CR LF. The result is priorText followed by the composed poem.
// lines[0] is verse line 1; lines past the end of the list count as empty.
QString composePoem(const QString &title, const QStringList &lines,
                    const QString &priorText = QString());

} // namespace Velmorin
