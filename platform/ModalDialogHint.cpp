// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDialogHint.h"

#include "DialogMarker.h"
#include "GtkShellDialogMarker.h"
#include "Platform.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace Velmorin {

ModalDialogHint::ModalDialogHint(QWindow *window, DialogMarker *marker)
    : QObject(window), m_marker(marker)
{
    window->installEventFilter(this);
}

void hintModalDialog(QWidget *dialog)
{
    ModalDialogHint::install(dialog, GtkShellDialogMarker::instance());
}

bool modalDialogHinted(const QWidget *dialog)
{
    return ModalDialogHint::of(dialog) != nullptr;
}

ModalDialogHint *ModalDialogHint::install(QWidget *dialog, DialogMarker *marker)
{
    // createWinId() makes the dialog's window as show() would. winId() would also mark the
    // dialog a native widget, and Qt then gives every widget of its parent (the main window) a
    // native window of its own: a hundred X windows, and natively under Wayland command labels
    // that no longer turn white under the pointer, and no tooltips.
    if (!dialog->isWindow())
        return nullptr;
    dialog->createWinId();
    QWindow *window = dialog->windowHandle();
    if (!window)
        return nullptr;
    if (ModalDialogHint *installed = of(dialog))
        return installed;
    return new ModalDialogHint(window, marker);
}

ModalDialogHint *ModalDialogHint::of(const QWidget *dialog)
{
    const QWindow *window = dialog->windowHandle();
    return window ? window->findChild<ModalDialogHint *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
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
    if (!m_marker || !window->isExposed())
        return;
    void *surface = m_marker->surfaceOf(window);
    if (!surface || surface == m_toldSurface)
        return;
    m_marker->markModal(surface);
    m_toldSurface = surface;
}

} // namespace Velmorin
