// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME Shell tells no program outside it where its windows are: this extension, installed
// by desktop.py (gnome-extension) into the session's data folder, lists them on the session
// bus, and moves a pointer of its own over them (the headless shell has none). GNOME Shell 45
// and later load extensions as modules, 43 and 44 as scripts with an init function: a line
// marked //45: is the module's alone, one marked //43: the script's, and desktop.py keeps
// each, its mark taken off, for its shell only.

//45: import Clutter from 'gi://Clutter';
//45: import Gio from 'gi://Gio';
//45: import GLib from 'gi://GLib';
//45: import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
//43: const {Clutter, Gio, GLib} = imports.gi;

const IFACE = '<node><interface name="org.velmorin.Windows">' +
    '<method name="List"><arg type="s" direction="out"/></method>' +
    '<method name="PointerTo"><arg type="d" direction="in"/><arg type="d" direction="in"/>' +
    '</method>' +
    '</interface></node>';

// Made at the first move and kept for the session, as a mouse stays plugged in.
let pointer = null;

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
