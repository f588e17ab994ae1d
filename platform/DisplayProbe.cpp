// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayProbe.h"

#include <QList>
#include <QtGlobal>
#include <cstring>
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

} // namespace

XDisplayAddress xDisplayAddress(const QByteArray &display)
{
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return {};
    const QByteArray host = display.left(colon);
    if (!host.isEmpty() && host != "unix")
        return {XDisplayAddress::Kind::OtherHost, {}};
    const QByteArray number = display.mid(colon + 1).split('.').constFirst();
    if (number.isEmpty())
        return {};
    return {XDisplayAddress::Kind::Local, "/tmp/.X11-unix/X" + number};
}

QByteArray waylandSocketPath(const QByteArray &waylandDisplay, const QByteArray &runtimeDir)
{
    const QByteArray socket = waylandDisplay.isEmpty() ? QByteArray("wayland-0") : waylandDisplay;
    if (socket.startsWith('/'))
        return socket;
    if (runtimeDir.isEmpty())
        return {};
    return runtimeDir + '/' + socket;
}

// A local display is tried at its abstract socket and its socket file, as the X library does.
bool xReachable()
{
    const XDisplayAddress address = xDisplayAddress(qgetenv("DISPLAY"));
    switch (address.kind) {
    case XDisplayAddress::Kind::None:
        return false;
    case XDisplayAddress::Kind::OtherHost:
        return true;
    case XDisplayAddress::Kind::Local:
        return socketAnswers('@' + address.socket) || socketAnswers(address.socket);
    }
    return false;
}

bool waylandReachable()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    return socketAnswers(waylandSocketPath(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR")));
}

bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace Velmorin
