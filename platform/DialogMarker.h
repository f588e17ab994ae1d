// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

namespace Velmorin {

// The compositor's side of the modal dialog hint (ModalDialogHint): which surface a window
// presents there, and the one request that marks a surface a modal dialog of its owner. Under
// Wayland it is gtk_shell1's (GtkShellDialogMarker); elsewhere there is none.
class DialogMarker {
public:
    virtual ~DialogMarker() = default;
    DialogMarker(const DialogMarker &) = delete;
    DialogMarker &operator=(const DialogMarker &) = delete;

    // The compositor's surface that WINDOW presents now; null while it has none. A window
    // destroyed and created again presents a new one.
    virtual void *surfaceOf(QWindow *window) const = 0;
    // Marks SURFACE a modal dialog of the window it belongs to.
    virtual void markModal(void *surface) = 0;

protected:
    DialogMarker() = default;
};

} // namespace Velmorin
