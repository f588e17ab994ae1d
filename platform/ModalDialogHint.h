// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace Velmorin {

class DialogMarker;

// The modal dialog hint (hintModalDialog, in Platform.h) of one dialog's window: whatever is
// missing (no compositor to tell, no surface yet) makes it do nothing.
class ModalDialogHint : public QObject {
    Q_OBJECT

public:
    // Watches DIALOG's window (creating it if needed) and has MARKER mark it as soon as the
    // window is exposed, before its first picture is drawn; with no marker, nothing is told.
    // Once per window: the hint already watching it is returned. DIALOG is a window of its
    // own; MARKER outlives its window.
    static ModalDialogHint *install(QWidget *dialog, DialogMarker *marker);
    // The hint watching DIALOG's window; null when there is none.
    static ModalDialogHint *of(const QWidget *dialog);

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
