// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDialogHint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstring>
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

// The compositor's gtk-shell, bound on Qt's own connection but in a queue of the program's:
// Qt's queue is never dispatched from here. Kept for the whole run.
struct GtkShell {
    wl_display *display = nullptr;
    wl_event_queue *queue = nullptr;
    wl_proxy *shell = nullptr;
};

void globalAnnounced(void *data, wl_registry *registry, uint32_t name, const char *interface,
                     uint32_t)
{
    auto *found = static_cast<GtkShell *>(data);
    if (found->shell || std::strcmp(interface, gtkShellInterface.name) != 0)
        return;
    found->shell = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &gtkShellInterface, 1));
}

void globalRemoved(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {.global = globalAnnounced,
                                               .global_remove = globalRemoved};

wl_display *qtDisplay()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"))
                  : nullptr;
}

// One round trip on the program's queue lists the compositor's globals and binds gtk-shell
// when it is among them.
GtkShell findGtkShell()
{
    GtkShell found;
    found.display = qtDisplay();
    if (!found.display)
        return {};
    found.queue = wl_display_create_queue(found.display);
    auto *displayInQueue = static_cast<wl_display *>(wl_proxy_create_wrapper(found.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(displayInQueue), found.queue);
    wl_registry *registry = wl_display_get_registry(displayInQueue);
    wl_proxy_wrapper_destroy(displayInQueue);
    wl_registry_add_listener(registry, &registryListener, &found);
    const bool answered = wl_display_roundtrip_queue(found.display, found.queue) >= 0;
    // Later announcements are not needed: the registry is dropped, and what the compositor
    // still sends it is discarded by the library.
    wl_registry_destroy(registry);
    if (!answered && found.shell) {
        wl_proxy_destroy(found.shell);
        found.shell = nullptr;
    }
    return found;
}

const GtkShell &gtkShell()
{
    static const GtkShell shell = findGtkShell();
    return shell;
}

wl_surface *surfaceOf(QWindow *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window))
                  : nullptr;
}

// get_gtk_surface then set_modal; the gtk_surface1 object is needed for nothing else and is
// forgotten at once (version 1 has no request to destroy it in the compositor).
void sendModal(const GtkShell &gtk, wl_surface *surface)
{
    // Drops what gtk-shell has sent since (its capabilities): nothing else reads this queue.
    wl_display_dispatch_queue_pending(gtk.display, gtk.queue);
    wl_proxy *gtkSurface = wl_proxy_marshal_flags(gtk.shell, GetGtkSurface, &gtkSurfaceInterface, 1,
                                                  0, nullptr, surface);
    if (!gtkSurface)
        return;
    wl_proxy_marshal_flags(gtkSurface, SetModal, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_display_flush(gtk.display);
}

} // namespace

ModalDialogHint::ModalDialogHint(QWindow *window) : QObject(window)
{
    window->installEventFilter(this);
}

ModalDialogHint *ModalDialogHint::install(QWidget *dialog)
{
    dialog->winId();
    QWindow *window = dialog->windowHandle();
    if (!window)
        return nullptr;
    if (auto *installed =
            window->findChild<ModalDialogHint *>(QString(), Qt::FindDirectChildrenOnly))
        return installed;
    return new ModalDialogHint(window);
}

bool ModalDialogHint::eventFilter(QObject *watched, QEvent *event)
{
    // The window is exposed once the compositor has configured it, and Qt draws and commits
    // its first picture only after this event: the compositor places the window then.
    if (event->type() == QEvent::Expose)
        tellCompositor(static_cast<QWindow *>(watched));
    return QObject::eventFilter(watched, event);
}

void ModalDialogHint::tellCompositor(QWindow *window)
{
    if (!window->isExposed())
        return;
    const GtkShell &gtk = gtkShell();
    if (!gtk.shell)
        return;
    wl_surface *surface = surfaceOf(window);
    if (!surface || surface == m_toldSurface)
        return;
    sendModal(gtk, surface);
    m_toldSurface = surface;
}

} // namespace Velmorin
