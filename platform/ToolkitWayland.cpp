// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolkitWayland.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

namespace Velmorin {

bool waylandPlatform(QStringView plugin)
{
    return plugin.startsWith(u"wayland");
}

bool toolkitOnWayland()
{
    return waylandPlatform(QGuiApplication::platformName());
}

wl_display *toolkitWaylandDisplay()
{
    if (!toolkitOnWayland())
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"))
                  : nullptr;
}

} // namespace Velmorin
