// SPDX-License-Identifier: GPL-3.0-or-later
#include "GtkShellDialogMarker.h"

#include "PlatformLog.h"
#include "ToolkitWayland.h"
#include "WaylandRegistry.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace Velmorin {

namespace {

// The two gtk-shell interfaces, version 1, written out by hand rather than generated with
// wayland-scanner: the protocol is not part of wayland-protocols, so its description would be
// one more file to carry, and the program sends two requests only: gtk_shell1.get_gtk_surface
// (opcode 0) and gtk_surface1.set_modal (opcode 1). The events version 1 can send are described
// too, so that the client library can read and drop them; version 1 has no destructor request.
const wl_interface *noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message gtkSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", noTypes},
    {"set_modal", "", noTypes},
};
const wl_message gtkSurfaceEvents[] = {
    {"configure", "a", noTypes},
};
const wl_interface gtkSurfaceInterface = {"gtk_surface1",     1, 2,
                                          gtkSurfaceRequests, 1, gtkSurfaceEvents};

const wl_interface *getGtkSurfaceTypes[] = {&gtkSurfaceInterface, &wl_surface_interface};
const wl_message gtkShellRequests[] = {
    {"get_gtk_surface", "no", getGtkSurfaceTypes},
};
const wl_message gtkShellEvents[] = {
    {"capabilities", "u", noTypes},
};
const wl_interface gtkShellInterface = {"gtk_shell1", 1, 1, gtkShellRequests, 1, gtkShellEvents};

constexpr uint32_t GetGtkSurface = 0;
constexpr uint32_t SetModal = 1;

} // namespace

GtkShellDialogMarker *GtkShellDialogMarker::instance()
{
    static GtkShellDialogMarker *const marker = find();
    return marker;
}

GtkShellDialogMarker::GtkShellDialogMarker(wl_display *display, wl_event_queue *queue,
                                           wl_proxy *shell)
    : m_display(display), m_queue(queue), m_shell(shell)
{
}

// gtk-shell is bound on Qt's own connection but in a queue of the program's: Qt's queue is
// never dispatched from here.
GtkShellDialogMarker *GtkShellDialogMarker::find()
{
    wl_display *display = toolkitWaylandDisplay();
    if (!display) {
        qCDebug(platformLog, "modal dialogs: no compositor to tell, away from Wayland");
        return nullptr;
    }
    wl_event_queue *queue = wl_display_create_queue(display);
    wl_proxy *shell = nullptr;
    {
        const WaylandRegistry registry(display, queue);
        shell = static_cast<wl_proxy *>(registry.bindFirst(&gtkShellInterface, 1));
    }
    if (!shell) {
        qCDebug(platformLog, "modal dialogs: not marked, the compositor offering no %s",
                gtkShellInterface.name);
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    qCDebug(platformLog, "modal dialogs: marked through the compositor's %s",
            gtkShellInterface.name);
    return new GtkShellDialogMarker(display, queue, shell);
}

void *GtkShellDialogMarker::surfaceOf(QWindow *window) const
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForWindow("surface", window) : nullptr;
}

// get_gtk_surface then set_modal; the gtk_surface1 object is needed for nothing else and is
// forgotten at once (version 1 has no request to destroy it in the compositor).
void GtkShellDialogMarker::markModal(void *surface)
{
    // Drops what gtk-shell has sent since (its capabilities): nothing else reads this queue.
    wl_display_dispatch_queue_pending(m_display, m_queue);
    wl_proxy *gtkSurface = wl_proxy_marshal_flags(m_shell, GetGtkSurface, &gtkSurfaceInterface, 1,
                                                  0, nullptr, static_cast<wl_surface *>(surface));
    if (!gtkSurface)
        return;
    wl_proxy_marshal_flags(gtkSurface, SetModal, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_display_flush(m_display);
}

} // namespace Velmorin
