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

// Which display the program uses when none was chosen with QT_QPA_PLATFORM: X when it is
// reachable, Wayland natively when only Wayland is, or when X is reachable in a Wayland session
// whose outputs are not all at scale 1. Unreachable when the chosen platform, or any when none
// was chosen, has no display to reach; platforms without a display server (offscreen, minimal
// and the like) always can be reached.
DisplayDecision decideDisplay(const DisplayFacts &facts);

// Probes what the decision needs, and no more, and sets QT_QPA_PLATFORM as it decides.
// Returns whether a display can be reached.
bool chooseDisplay();

} // namespace Velmorin
