// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolkitWayland.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

namespace Velmorin {

wl_display *toolkitWaylandDisplay()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"))
                  : nullptr;
}

} // namespace Velmorin
