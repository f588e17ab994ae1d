// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

namespace Velmorin {

// What the display choice is made from, as probed before the toolkit starts.
struct DisplayFacts {
    QByteArray requestedPlatforms; // QT_QPA_PLATFORM; empty when it chooses none
    bool xReachable = false;
    bool waylandReachable = false;
    bool waylandSession = false;
    std::optional<int> largestWaylandScale; // of the compositor's outputs; none when unread
};

// What the display choice comes to.
struct DisplayDecision {
    bool reachable = false; // whether the display the toolkit will open answers
    QByteArray platform;    // the QT_QPA_PLATFORM to set; empty: left as it is

    bool operator==(const DisplayDecision &) const = default;
};

// The display choice (chooseDisplay, in Platform.h) from what was probed, said in the log.
// Unreachable when the chosen platform, or any when none was chosen, has no display to reach;
// platforms without a display server (offscreen, minimal and the like) always can be reached.
DisplayDecision decideDisplay(const DisplayFacts &facts);

} // namespace Velmorin
