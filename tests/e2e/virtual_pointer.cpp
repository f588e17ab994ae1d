// SPDX-License-Identifier: GPL-3.0-or-later
// A pointer for a wlroots compositor (sway) that has no pointer of its own, as a remote
// desktop or an on-screen pointer tool would give it: the compositor's virtual pointer
// protocol (zwlr_virtual_pointer_manager_v1). The end-to-end runs move the pointer over the
// program's windows with it; the device lives as long as this process, so that the seat keeps
// a pointer between moves and the window under it keeps it.
//
//     virtual_pointer     reads "X Y WIDTH HEIGHT" lines on standard input: moves the pointer
//                         to X Y of a WIDTHxHEIGHT screen (logical pixels), and answers "ok"
//                         once the compositor has taken the move; ends at the end of input.
#include "WaylandRegistry.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <wayland-client.h>

namespace {

// The protocol's two interfaces, written out as wayland-scanner would generate them: its
// description is not among the protocols Debian ships for building clients. No events.
const wl_interface *noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},   {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},   {"axis", "uuf", noTypes},
    {"frame", "", noTypes},       {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes}, {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface pointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                       pointerRequests,           0, nullptr};

const wl_interface *createTypes[] = {&wl_seat_interface, &pointerInterface};
const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", createTypes},
    {"destroy", "", noTypes},
};
const wl_interface managerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr};

constexpr uint32_t CreateVirtualPointer = 0;
constexpr uint32_t MotionAbsolute = 1;
constexpr uint32_t Frame = 4;
constexpr uint32_t Destroy = 8;

uint32_t milliseconds()
{
    using namespace std::chrono;
    return uint32_t(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland compositor (WAYLAND_DISPLAY)\n");
        return 1;
    }
    wl_proxy *manager = nullptr;
    {
        const Velmorin::WaylandRegistry registry(display);
        manager = static_cast<wl_proxy *>(registry.bindFirst(&managerInterface, 1));
    }
    if (!manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    // No seat named: the compositor's own.
    wl_proxy *pointer = wl_proxy_marshal_flags(manager, CreateVirtualPointer, &pointerInterface, 1,
                                               0, nullptr, nullptr);
    std::string line;
    unsigned x = 0, y = 0, width = 0, height = 0;
    while (std::getline(std::cin, line)) {
        if (std::sscanf(line.c_str(), "%u %u %u %u", &x, &y, &width, &height) != 4 || width == 0 ||
            height == 0) {
            std::fprintf(stderr, "virtual_pointer: not X Y WIDTH HEIGHT: %s\n", line.c_str());
            return 1;
        }
        wl_proxy_marshal_flags(pointer, MotionAbsolute, nullptr, 1, 0, milliseconds(), x, y, width,
                               height);
        wl_proxy_marshal_flags(pointer, Frame, nullptr, 1, 0);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtual_pointer: the compositor went away\n");
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    wl_proxy_marshal_flags(pointer, Destroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
