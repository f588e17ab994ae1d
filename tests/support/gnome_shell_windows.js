// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME Shell tells no program outside it where its windows are: this extension, installed
// by desktop.py (gnome-extension) into the session's data folder, lists them on the session
// bus, and moves a pointer of its own over them (the headless shell has none). It also types
// on a keyboard of its own, and tells where the shell's Zoom looks. GNOME Shell 45
// and later load extensions as modules, 43 and 44 as scripts with an init function: a line
// marked //45: is the module's alone, one marked //43: the script's, and desktop.py keeps
// each, its mark taken off, for its shell only.

//45: import Clutter from 'gi://Clutter';
//45: import Gio from 'gi://Gio';
//45: import GLib from 'gi://GLib';
//45: import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
//45: import * as Main from 'resource:///org/gnome/shell/ui/main.js';
//43: const {Clutter, Gio, GLib} = imports.gi;
//43: const Main = imports.ui.main;

const IFACE = '<node><interface name="org.velmorin.Windows">' +
    '<method name="List"><arg type="s" direction="out"/></method>' +
    '<method name="PointerTo"><arg type="d" direction="in"/><arg type="d" direction="in"/>' +
    '</method>' +
    '<method name="Type"><arg type="au" direction="in"/></method>' +
    '<method name="Zoom"><arg type="s" direction="out"/></method>' +
    '</interface></node>';

// Made at the first move and kept for the session, as a mouse stays plugged in.
let pointer = null;
// Made at the first key and kept for the session, as a keyboard stays plugged in: without
// one the shell leaves no window active, and its Zoom follows no program.
let keyboard = null;

// The rectangle of WINDOW to which the shell's Zoom adds a program's window-relative
// extents: its content rectangle (GNOME Shell 48 and later ask for it by name; 43 takes the
// frame of a window that draws its own, the client rectangle inside the shell's frame
// otherwise).
function contentRect(window) {
    if (window.get_client_content_rect)
        return window.get_client_content_rect();
    const frame = window.get_frame_rect();
    return window.is_client_decorated() ? frame : window.frame_rect_to_client_rect(frame);
}

const lister = {
    List() {
        return global.get_window_actors().map(actor => actor.meta_window).map(window => {
            const r = window.get_frame_rect();
            return [r.x, r.y, r.width, r.height, window.get_title()].join(' ');
        }).join('\n');
    },
    // Moves the pointer to X Y, in logical pixels of the screen.
    PointerTo(x, y) {
        pointer ??= Clutter.get_default_backend().get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        pointer.notify_absolute_motion(GLib.get_monotonic_time(), x, y);
    },
    // Presses and releases each key (an X keysym) in turn.
    Type(keysyms) {
        keyboard ??= Clutter.get_default_backend().get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        for (const keysym of keysyms) {
            for (const state of [Clutter.KeyState.PRESSED, Clutter.KeyState.RELEASED])
                keyboard.notify_keyval(GLib.get_monotonic_time(), keysym, state);
        }
    },
    // Where Zoom looks, as JSON: its region of interest (x, y, width, height in logical
    // pixels of the screen), the points it aimed at for the focus and the caret, and the
    // focused window's title and content rectangle; {} while Zoom is off.
    Zoom() {
        const [region] = Main.magnifier?.getZoomRegions() ?? [];
        if (!region?.isActive())
            return '{}';
        const window = global.display.focus_window;
        const content = window ? contentRect(window) : null;
        return JSON.stringify({
            roi: region.getROI(),
            focus: [region._xFocus, region._yFocus],
            caret: [region._xCaret, region._yCaret],
            window: window ? window.get_title() : '',
            content: content ? [content.x, content.y, content.width, content.height] : [],
        });
    },
};
//45: export default class Windows extends Extension {
//43: class Windows {
    enable() {
        // The test's private shell lets the test take its screenshots: GNOME Shell 50 lets
        // only its own helpers (the portal, the media keys) call its Screenshot method.
        global.context.unsafe_mode = true;
        this._object = Gio.DBusExportedObject.wrapJSObject(IFACE, lister);
        this._object.export(Gio.DBus.session, '/org/velmorin/Windows');
    }
    disable() {
        this._object.unexport();
        this._object = null;
    }
}
//43: function init() { return new Windows(); }
