// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace Velmorin {

class DialogMarker;

// Tells a Wayland compositor that a dialog's window is a modal dialog of its owner, before
// the window first appears. GNOME Shell (mutter 43) centres a window over the one it belongs
// to only when it takes it for a dialog, which for a Wayland program it learns only through
// the gtk-shell protocol; without it, a window that would overlap others opens at the top
// left of the screen. Elsewhere (X, offscreen, a compositor without gtk-shell) it does nothing,
// and whatever is missing (no display, no surface yet) makes it do nothing too.
class ModalDialogHint : public QObject {
    Q_OBJECT

public:
    // Watches DIALOG's window (creating it if needed) and has the compositor mark it as soon
    // as the window is exposed, before its first picture is drawn. Once per window: the hint
    // already watching it is returned. DIALOG is a window of its own.
    static ModalDialogHint *install(QWidget *dialog);
    // The same, told through MARKER rather than the compositor's own gtk-shell; with none,
    // nothing is told. MARKER outlives the dialog's window.
    static ModalDialogHint *install(QWidget *dialog, DialogMarker *marker);

    // Whether the compositor has been told about the window's present surface.
    bool told() const { return m_toldSurface != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ModalDialogHint(QWindow *window, DialogMarker *marker);
    void tellCompositor(QWindow *window);

    DialogMarker *m_marker;
    // A surface is told once: gtk-shell refuses a second request for the same surface.
    void *m_toldSurface = nullptr;
};

} // namespace Velmorin
