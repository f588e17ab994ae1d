// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayChoice.h"

#include "DisplayProbe.h"
#include "Platform.h"
#include "PlatformLog.h"
#include "ToolkitWayland.h"
#include "WaylandScale.h"

#include <QGuiApplication>
#include <QList>
#include <QtGlobal>
#include <algorithm>

namespace Velmorin {

namespace {

enum class DisplayServer { None, X, Wayland, NotNeeded };

// The server a platform plugin opens; an empty name is no plugin at all.
DisplayServer serverOf(const QByteArray &plugin)
{
    if (plugin.isEmpty())
        return DisplayServer::None;
    if (plugin == "xcb")
        return DisplayServer::X;
    if (waylandPlatform(QString::fromLatin1(plugin)))
        return DisplayServer::Wayland;
    return DisplayServer::NotNeeded;
}

bool reachable(DisplayServer server, const DisplayFacts &facts)
{
    switch (server) {
    case DisplayServer::None:
        return false;
    case DisplayServer::X:
        return facts.xReachable;
    case DisplayServer::Wayland:
        return facts.waylandReachable;
    case DisplayServer::NotNeeded:
        return true;
    }
    return false;
}

// The plugins a platform list names, in its order: entries apart by ';', each a plugin name
// with options after a colon.
QList<DisplayServer> serversNamed(const QByteArray &platforms)
{
    QList<DisplayServer> servers;
    for (const QByteArray &entry : platforms.split(';'))
        servers << serverOf(entry.split(':').constFirst());
    return servers;
}

// A Wayland compositor does not let a program place its window, and the main window has a
// fixed place: in a Wayland session where X is reachable too (Xwayland) the program runs
// through X, unless an output is scaled: Xwayland's picture is drawn at scale 1 and enlarged
// there, its text soft, where natively the toolkit draws at the output's own scale. X stays
// the fallback should Qt's Wayland plugin be missing.
bool scaledWayland(const DisplayFacts &facts)
{
    return facts.waylandReachable && facts.largestWaylandScale.value_or(1) > 1;
}

// The servers the list names are tried in its order, up to the first that answers, as the
// toolkit will try them: one it will not open is left alone.
void probeNamedServers(DisplayFacts &facts)
{
    for (DisplayServer server : serversNamed(facts.requestedPlatforms)) {
        if (server == DisplayServer::X)
            facts.xReachable = xReachable();
        if (server == DisplayServer::Wayland)
            facts.waylandReachable = waylandReachable();
        if (reachable(server, facts))
            return;
    }
}

// The scale is read only where it decides (X and Wayland both reachable in a Wayland session):
// reading it means a connection to the compositor and two round trips.
void probeServers(DisplayFacts &facts)
{
    facts.xReachable = xReachable();
    facts.waylandSession = waylandSession();
    if (facts.xReachable && !facts.waylandSession)
        return;
    facts.waylandReachable = waylandReachable();
    if (facts.xReachable && facts.waylandReachable)
        facts.largestWaylandScale = largestWaylandScale();
}

DisplayFacts probeDisplay()
{
    DisplayFacts facts;
    // Only the environment chooses: the toolkit is handed no command line.
    facts.requestedPlatforms = qgetenv("QT_QPA_PLATFORM");
    if (facts.requestedPlatforms.isEmpty())
        probeServers(facts);
    else
        probeNamedServers(facts);
    return facts;
}

// The decision, said in the log with its reason.
DisplayDecision said(const DisplayDecision &decision, const char *why)
{
    qCDebug(platformLog, "display: %s", why);
    return decision;
}

// A platform list chosen in the environment is left as it is; what it names decides.
DisplayDecision requestedDisplay(const DisplayFacts &facts)
{
    const QList<DisplayServer> named = serversNamed(facts.requestedPlatforms);
    if (std::any_of(named.cbegin(), named.cend(),
                    [&facts](DisplayServer server) { return reachable(server, facts); }))
        return said({true, {}}, "as QT_QPA_PLATFORM asks, which can be reached");
    return said({false, {}}, "none: nothing QT_QPA_PLATFORM names can be reached");
}

// Once the toolkit has started: the platform it opened, which a list (wayland;xcb) leaves to it.
void sayToolkitPlatform()
{
    qCDebug(platformLog, "display: the toolkit opened platform '%s'",
            qPrintable(QGuiApplication::platformName()));
}

} // namespace

DisplayDecision decideDisplay(const DisplayFacts &facts)
{
    if (!facts.requestedPlatforms.isEmpty())
        return requestedDisplay(facts);
    if (facts.xReachable && !facts.waylandSession)
        return said({true, {}},
                    "X, QT_QPA_PLATFORM left unset: X answers outside a Wayland session");
    if (facts.xReachable && scaledWayland(facts))
        return said({true, "wayland;xcb"},
                    "Wayland, X as fallback (QT_QPA_PLATFORM=wayland;xcb): an output of the "
                    "Wayland session is scaled, where X's picture would be enlarged");
    if (facts.xReachable)
        return said({true, "xcb"}, "X (QT_QPA_PLATFORM=xcb): X answers in a Wayland session "
                                   "whose outputs are not known to be scaled");
    if (facts.waylandReachable)
        return said({true, "wayland"},
                    "Wayland (QT_QPA_PLATFORM=wayland): only a Wayland compositor answers");
    return said({false, {}}, "none: neither X nor a Wayland compositor answers");
}

bool chooseDisplay()
{
    const DisplayDecision decision = decideDisplay(probeDisplay());
    if (!decision.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", decision.platform);
    if (decision.reachable)
        qAddPreRoutine(sayToolkitPlatform);
    return decision.reachable;
}

} // namespace Velmorin
