// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PoemSheet.h"

#include <QString>
#include <array>
#include <optional>

namespace Velmorin {

// What one run of the line rules left on the sheet that screen readers hear of: the window
// fills one in as the rules run and hands it to LineCountDescriber once they are done.
// Elements are numbered as in PoemSheet: 0 the title, n verse line n.
struct RuleOutcome {
    // [n]: the count the rules left in the counter of line n, if they wrote it.
    std::array<std::optional<QString>, PoemSheet::LineCount + 1> counts;
    int left = PoemSheet::TitleElement;    // the element that held the focus before the run
    int focused = PoemSheet::TitleElement; // the element that holds it now
    // The texts the element left and the element focused hold now. A line left holding text
    // other than it held as the focus came to it was finished by the move, and its count is
    // news: the describer keeps what the line entered holds, to compare when it is left.
    QString leftText;
    QString focusedText;
    std::optional<int> requestedLine; // the line a rule sent the focus to
    bool sheetReset = false;          // the run emptied the sheet
};

} // namespace Velmorin
