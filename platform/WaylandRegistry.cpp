// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandRegistry.h"

#include <algorithm>
#include <wayland-client.h>

namespace Velmorin {

namespace {

wl_registry *registryOf(wl_display *display, wl_event_queue *queue)
{
    if (!queue)
        return wl_display_get_registry(display);
    // A wrapper of the display in QUEUE creates the registry there, with no moment in which
    // the default queue could receive its first events.
    auto *displayInQueue = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(displayInQueue), queue);
    wl_registry *registry = wl_display_get_registry(displayInQueue);
    wl_proxy_wrapper_destroy(displayInQueue);
    return registry;
}

} // namespace

WaylandRegistry::WaylandRegistry(wl_display *display, wl_event_queue *queue)
    : m_registry(registryOf(display, queue))
{
    static const wl_registry_listener listener = {.global = globalAnnounced,
                                                  .global_remove = globalRemoved};
    wl_registry_add_listener(m_registry, &listener, this);
    const int answered =
        queue ? wl_display_roundtrip_queue(display, queue) : wl_display_roundtrip(display);
    m_listed = answered >= 0;
    if (!m_listed)
        m_globals.clear();
}

WaylandRegistry::~WaylandRegistry()
{
    // What the compositor still announces to it is dropped by the library.
    wl_registry_destroy(m_registry);
}

bool WaylandRegistry::hasGlobal(std::string_view interface) const
{
    return std::any_of(m_globals.cbegin(), m_globals.cend(),
                       [interface](const Global &global) { return global.interface == interface; });
}

std::vector<void *> WaylandRegistry::bindAll(const wl_interface *interface, uint32_t version) const
{
    std::vector<void *> bound;
    for (const Global &global : m_globals) {
        if (offers(global, interface, version))
            bound.push_back(bind(global, interface, version));
    }
    return bound;
}

void *WaylandRegistry::bindFirst(const wl_interface *interface, uint32_t version) const
{
    const auto found = std::find_if(m_globals.cbegin(), m_globals.cend(),
                                    [&](const Global &g) { return offers(g, interface, version); });
    return found == m_globals.cend() ? nullptr : bind(*found, interface, version);
}

void WaylandRegistry::globalAnnounced(void *data, wl_registry *, uint32_t name,
                                      const char *interface, uint32_t version)
{
    static_cast<WaylandRegistry *>(data)->m_globals.push_back({name, interface, version});
}

void WaylandRegistry::globalRemoved(void *data, wl_registry *, uint32_t name)
{
    std::erase_if(static_cast<WaylandRegistry *>(data)->m_globals,
                  [name](const Global &global) { return global.name == name; });
}

void *WaylandRegistry::bind(const Global &global, const wl_interface *interface,
                            uint32_t version) const
{
    return wl_registry_bind(m_registry, global.name, interface, version);
}

bool WaylandRegistry::offers(const Global &global, const wl_interface *interface, uint32_t version)
{
    return global.interface == interface->name && global.version >= version;
}

} // namespace Velmorin
