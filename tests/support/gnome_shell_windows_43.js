// SPDX-License-Identifier: GPL-3.0-or-later
// gnome_shell_windows.js for GNOME Shell 43 and 44, which load extensions as scripts with an
// init function; kept in step with it.

const {Gio} = imports.gi;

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
class Windows {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(IFACE, lister);
        this._object.export(Gio.DBus.session, '/org/velmorin/Windows');
    }
    disable() {
        this._object.unexport();
        this._object = null;
    }
}
function init() { return new Windows(); }
