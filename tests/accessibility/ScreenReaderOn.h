// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// The offscreen platform reports nothing to assistive technology until its accessibility is
// switched on, as a screen reader switches on the desktop's. The recorder then stands in for
// the toolkit's own report, and receives every report made from then on.
inline bool screenReaderOn(QAccessible::UpdateHandler recorder)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(recorder);
    return QAccessible::isActive();
}
