// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBars.h"

#include "PlatformLog.h"
#include "ToolkitWayland.h"
#include "WaylandRegistry.h"

#include <QGuiApplication>
#include <wayland-client.h>

namespace Velmorin {

namespace {

// The protocol by which the toolkit asks a compositor to draw a window's decorations; Qt asks
// for them wherever it is offered and draws its own only where it is not.
constexpr char DecorationManager[] = "zxdg_decoration_manager_v1";

bool serverDecorationsOffered()
{
    wl_display *display = toolkitWaylandDisplay();
    if (!display)
        return false;
    wl_event_queue *queue = wl_display_create_queue(display);
    bool offered = false;
    {
        const WaylandRegistry registry(display, queue);
        offered = registry.hasGlobal(DecorationManager);
    }
    wl_event_queue_destroy(queue);
    return offered;
}

} // namespace

TitleBarPainter titleBarPainter(QStringView platform, bool serverDecorationsOffered)
{
    if (!waylandPlatform(platform)) {
        qCDebug(platformLog, "title bars: the desktop's, the toolkit running on '%s', not Wayland",
                qPrintable(platform.toString()));
        return TitleBarPainter::Desktop;
    }
    if (serverDecorationsOffered) {
        qCDebug(platformLog, "title bars: the compositor's, which offers %s", DecorationManager);
        return TitleBarPainter::Desktop;
    }
    qCDebug(platformLog,
            "title bars: the program draws the message boxes' title rows, the "
            "compositor offering no %s",
            DecorationManager);
    return TitleBarPainter::Program;
}

TitleBarPainter titleBarPainter()
{
    // Away from Wayland there is no compositor to ask, and the decision needs none.
    static const TitleBarPainter painter =
        titleBarPainter(QGuiApplication::platformName(), serverDecorationsOffered());
    return painter;
}

} // namespace Velmorin
