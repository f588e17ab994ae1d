// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Velmorin {

// What the environment says about the display servers, read before the toolkit starts: each
// question is asked only when the display choice needs its answer, since asking can cost (a
// connection to the server's socket; in GNOME's Wayland session, one to X's starts Xwayland).

// Where DISPLAY ([host]:number[.screen]) leads an X client.
struct XDisplayAddress {
    enum class Kind {
        None,      // not an X display: no colon, or no number after it
        OtherHost, // a host (TCP) or a socket path, left to the toolkit to reach
        Local,     // this machine's display NUMBER, at SOCKET
    };
    Kind kind = Kind::None;
    QByteArray socket; // Local: the socket file; the X library tries its abstract twin first

    bool operator==(const XDisplayAddress &) const = default;
};
XDisplayAddress xDisplayAddress(const QByteArray &display);

// The socket a Wayland client connects to, as the Wayland library finds it: WAYLAND_DISPLAY
// (wayland-0 when empty) in XDG_RUNTIME_DIR unless it is a path; empty when it has no place
// (a name without a runtime folder).
QByteArray waylandSocketPath(const QByteArray &waylandDisplay, const QByteArray &runtimeDir);

// Whether the X display DISPLAY names answers, as far as can be told without the toolkit.
bool xReachable();
// Whether a Wayland compositor answers: a socket handed over in WAYLAND_SOCKET, or the one
// WAYLAND_DISPLAY names.
bool waylandReachable();
// Whether the desktop session is a Wayland one (even where X answers too, through Xwayland).
bool waylandSession();

} // namespace Velmorin
