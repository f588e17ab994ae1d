// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME Shell tells no program outside it where its windows are: this extension, installed
// by desktop.py (gnome-extension) into the session's data folder, lists them on the session
// bus. GNOME Shell 45 and later load extensions as modules, 43 and 44 as scripts with an init
// function: a line marked //45: is the module's alone, one marked //43: the script's, and
// desktop.py keeps each, its mark taken off, for its shell only.

//45: import Gio from 'gi://Gio';
//45: import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
//43: const {Gio} = imports.gi;

const IFACE = '<node><interface name="org.velmorin.Windows"><method name="List">' +
    '<arg type="s" direction="out"/></method></interface></node>';
const lister = {
    List() {
        return global.get_window_actors().map(actor => actor.meta_window).map(window => {
            const r = window.get_frame_rect();
            return [r.x, r.y, r.width, r.height, window.get_title()].join(' ');
        }).join('\n');
    },
};
//45: export default class Windows extends Extension {
//43: class Windows {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(IFACE, lister);
        this._object.export(Gio.DBus.session, '/org/velmorin/Windows');
    }
    disable() {
        this._object.unexport();
        this._object = null;
    }
}
//43: function init() { return new Windows(); }
