// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayChoice.h"

#include "DisplayProbe.h"
#include "WaylandScale.h"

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
    if (plugin.startsWith("wayland"))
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

} // namespace

DisplayDecision decideDisplay(const DisplayFacts &facts)
{
    if (!facts.requestedPlatforms.isEmpty()) {
        const QList<DisplayServer> named = serversNamed(facts.requestedPlatforms);
        return {std::any_of(named.cbegin(), named.cend(),
                            [&facts](DisplayServer server) { return reachable(server, facts); }),
                {}};
    }
    if (facts.xReachable) {
        if (!facts.waylandSession)
            return {true, {}};
        return {true, scaledWayland(facts) ? "wayland;xcb" : "xcb"};
    }
    if (facts.waylandReachable)
        return {true, "wayland"};
    return {false, {}};
}

bool chooseDisplay()
{
    const DisplayDecision decision = decideDisplay(probeDisplay());
    if (!decision.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", decision.platform);
    return decision.reachable;
}

} // namespace Velmorin
