// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogMarker.h"

struct wl_display;
struct wl_event_queue;
struct wl_proxy;

namespace Velmorin {

// Marks a dialog modal through gtk_shell1, the protocol by which GNOME Shell learns that a
// Wayland program's window is a dialog, on the toolkit's own connection to the compositor.
class GtkShellDialogMarker final : public DialogMarker {
public:
    // The compositor's gtk_shell1, found the first time it is asked for and kept for the whole
    // run; null away from Wayland (X, offscreen) and where the compositor offers none (KWin,
    // Weston, sway).
    static GtkShellDialogMarker *instance();

    void *surfaceOf(QWindow *window) const override;
    void markModal(void *surface) override;

private:
    GtkShellDialogMarker(wl_display *display, wl_event_queue *queue, wl_proxy *shell);
    static GtkShellDialogMarker *find();

    wl_display *m_display;
    wl_event_queue *m_queue;
    wl_proxy *m_shell;
};

} // namespace Velmorin
