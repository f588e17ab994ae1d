// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayChoice.h"

#include "WaylandScale.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Velmorin {

namespace {

// Whether a server listens on the Unix socket PATH; a leading '@' names an abstract socket.
bool socketAnswers(const QByteArray &path)
{
    sockaddr_un address{};
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    if (path.startsWith('@'))
        address.sun_path[0] = '\0';
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) == 0;
    ::close(fd);
    return connected;
}

// X: DISPLAY is [host]:number[.screen]. A local display is tried at its abstract socket and
// its socket file, as the X library does; a display on another host (TCP) or given as a
// socket path is left to the toolkit to reach.
bool xReachable()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    if (!host.isEmpty() && host != "unix")
        return true;
    const QByteArray number = display.mid(colon + 1).split('.').constFirst();
    if (number.isEmpty())
        return false;
    const QByteArray socket = "/tmp/.X11-unix/X" + number;
    return socketAnswers('@' + socket) || socketAnswers(socket);
}

// Wayland: a socket handed over in WAYLAND_SOCKET, or WAYLAND_DISPLAY (wayland-0 when
// unset) in XDG_RUNTIME_DIR unless it is a path, as the Wayland library looks for it.
bool waylandReachable()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QByteArray socket = qgetenv("WAYLAND_DISPLAY");
    if (socket.isEmpty())
        socket = "wayland-0";
    if (!socket.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        socket = runtime + '/' + socket;
    }
    return socketAnswers(socket);
}

bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland";
}

bool platformReachable(const QByteArray &name)
{
    if (name == "xcb")
        return xReachable();
    if (name.startsWith("wayland"))
        return waylandReachable();
    return !name.isEmpty();
}

// Each entry of the list is a plugin name with options after a colon.
bool anyReachable(const QByteArray &platforms)
{
    for (const QByteArray &entry : platforms.split(';')) {
        if (platformReachable(entry.split(':').constFirst()))
            return true;
    }
    return false;
}

// A Wayland compositor does not let a program place its window, and the main window has a
// fixed place: in a Wayland session where X is reachable too (Xwayland) the program runs
// through X, unless an output is scaled: Xwayland's picture is drawn at scale 1 and enlarged
// there, its text soft, where natively the toolkit draws at the output's own scale. X stays
// the fallback should Qt's Wayland plugin be missing.
bool scaledWayland()
{
    if (!waylandReachable())
        return false;
    const std::optional<int> scale = largestWaylandScale();
    return scale && *scale > 1;
}

} // namespace

bool chooseDisplay()
{
    // Only the environment chooses: the toolkit is handed no command line.
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (!platforms.isEmpty())
        return anyReachable(platforms);
    if (xReachable()) {
        if (waylandSession())
            qputenv("QT_QPA_PLATFORM", scaledWayland() ? "wayland;xcb" : "xcb");
        return true;
    }
    if (waylandReachable()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return true;
    }
    return false;
}

} // namespace Velmorin
