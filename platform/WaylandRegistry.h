// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct wl_display;
struct wl_event_queue;
struct wl_interface;
struct wl_registry;

namespace Velmorin {

// The globals a Wayland compositor offers (its outputs, the protocols it speaks beyond the
// core), listed through its registry in one round trip. What the program needs of them is
// bound from this list afterwards; the registry itself lives only as long as this object,
// while what was bound from it stays.
class WaylandRegistry {
public:
    // Lists the globals of DISPLAY's compositor. With QUEUE, the registry and all bound from it
    // belong to that queue and the round trip reads it alone: on the toolkit's own connection
    // the default queue is the toolkit's, never to be read from here.
    explicit WaylandRegistry(wl_display *display, wl_event_queue *queue = nullptr);
    ~WaylandRegistry();
    WaylandRegistry(const WaylandRegistry &) = delete;
    WaylandRegistry &operator=(const WaylandRegistry &) = delete;

    // Whether the compositor answered: nothing is listed otherwise.
    bool listed() const { return m_listed; }

    // Whether the compositor offers a global of the interface named INTERFACE, at any version.
    bool hasGlobal(std::string_view interface) const;
    // Binds, at VERSION, each global of INTERFACE offered at VERSION or above.
    std::vector<void *> bindAll(const wl_interface *interface, uint32_t version) const;
    // The first of them alone; null when there is none.
    void *bindFirst(const wl_interface *interface, uint32_t version) const;

private:
    struct Global {
        uint32_t name;
        std::string interface;
        uint32_t version;
    };

    static void globalAnnounced(void *data, wl_registry *registry, uint32_t name,
                                const char *interface, uint32_t version);
    static void globalRemoved(void *data, wl_registry *registry, uint32_t name);
    void *bind(const Global &global, const wl_interface *interface, uint32_t version) const;
    static bool offers(const Global &global, const wl_interface *interface, uint32_t version);

    wl_registry *m_registry = nullptr;
    std::vector<Global> m_globals;
    bool m_listed = false;
};

} // namespace Velmorin
