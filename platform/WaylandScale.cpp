// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandScale.h"

#include "LargestOutputScale.h"
#include "WaylandRegistry.h"

#include <QtGlobal>
#include <wayland-client.h>

namespace Velmorin {

namespace {

void scaleSent(void *data, wl_output *, int32_t factor)
{
    static_cast<LargestOutputScale *>(data)->scaleAnnounced(factor);
}

void geometrySent(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *,
                  const char *, int32_t)
{
}
void modeSent(void *, wl_output *, uint32_t, int32_t, int32_t, int32_t) {}
void doneSent(void *, wl_output *) {}
void textSent(void *, wl_output *, const char *) {}

const wl_output_listener outputListener = {.geometry = geometrySent,
                                           .mode = modeSent,
                                           .done = doneSent,
                                           .scale = scaleSent,
                                           .name = textSent,
                                           .description = textSent};

// The registry's round trip brings the outputs, a second one their scales. Each output is
// bound at version 2, the first that sends its scale.
std::optional<int> readScales(wl_display *display)
{
    const WaylandRegistry registry(display);
    if (!registry.listed())
        return std::nullopt;
    LargestOutputScale scale;
    const std::vector<void *> outputs = registry.bindAll(&wl_output_interface, 2);
    for (void *output : outputs)
        wl_output_add_listener(static_cast<wl_output *>(output), &outputListener, &scale);
    const bool read = wl_display_roundtrip(display) >= 0;
    for (void *output : outputs)
        wl_output_destroy(static_cast<wl_output *>(output));
    if (!read)
        return std::nullopt;
    return scale.largest();
}

} // namespace

std::optional<int> largestWaylandScale()
{
    // The library takes over a socket handed in WAYLAND_SOCKET and clears the variable:
    // that socket is the toolkit's, left to it unread.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    const std::optional<int> scale = readScales(display);
    wl_display_disconnect(display);
    return scale;
}

} // namespace Velmorin
