// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandScale.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <vector>
#include <wayland-client.h>

namespace Velmorin {

namespace {

struct Outputs {
    std::vector<wl_output *> bound;
    int largestScale = 1;
};

// The scale is an integer: a compositor scaling by a fraction (1.25, 1.5) sends its
// ceiling here (2) and enlarges or shrinks the picture itself; any value above 1 means
// a picture drawn at 1 would be enlarged.
void scaleSent(void *data, wl_output *, int32_t factor)
{
    auto *outputs = static_cast<Outputs *>(data);
    outputs->largestScale = std::max(outputs->largestScale, int(factor));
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

// Binds each output at version 2, the first that sends its scale.
void globalAnnounced(void *data, wl_registry *registry, uint32_t name, const char *interface,
                     uint32_t version)
{
    if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2)
        return;
    auto *outputs = static_cast<Outputs *>(data);
    auto *output =
        static_cast<wl_output *>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    outputs->bound.push_back(output);
    wl_output_add_listener(output, &outputListener, outputs);
}

void globalRemoved(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {.global = globalAnnounced,
                                               .global_remove = globalRemoved};

// The first round trip brings the outputs, the second their scales.
std::optional<int> readScales(wl_display *display)
{
    Outputs outputs;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &outputs);
    const bool read = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    for (wl_output *output : outputs.bound)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    if (!read)
        return std::nullopt;
    return outputs.largestScale;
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
