#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What tests/support/desktop.sh asks of a desktop over its session bus, or of sway's tree.

    desktop.py shot kwin|gnome-shell OUT.png   the whole screen, in the screen's own pixels
    desktop.py escape                          Escape typed into GNOME Shell (its overview)
    desktop.py overview                        prints whether GNOME Shell shows its overview
    desktop.py gnome-scale SCALE               sets GNOME Shell's monitor to SCALE (a fraction
                                               needs mutter's scale-monitor-framebuffer)
    desktop.py kwin-windows LOG                KWin's windows, from a script run inside KWin
                                               (kwin_windows.js) that writes them into LOG
    desktop.py gnome-extension FOLDER VERSION  installs into FOLDER the GNOME Shell extension
                                               that lists the shell's windows on the bus
                                               (gnome_shell_windows.js, as that VERSION
                                               loads it)
    desktop.py gnome-windows                   GNOME Shell's windows, from that extension
    desktop.py gnome-pointer X Y               moves that extension's pointer to X Y (logical
                                               pixels of the screen)
    desktop.py sway-windows                    sway's windows, from `swaymsg -t get_tree`
                                               on standard input
The window lists print one window a line: X Y WIDTH HEIGHT TITLE, in logical pixels of the
screen, frame included.
"""
import json
import os
import shutil
import subprocess
import sys
import time

from gi.repository import Gio, GLib

BUS = None
HERE = os.path.dirname(os.path.abspath(__file__))
# Loaded into KWin: prints each window into KWin's log, on a line marked with MARK.
KWIN_SCRIPT = os.path.join(HERE, "kwin_windows.js")
MARK = "velmorin-window:"
# Installed into GNOME Shell: lists its windows on the session bus. GNOME Shell 45 and later
# load extensions as modules, earlier ones as scripts with an init function; the lines of
# each alone are marked so in the one file.
GNOME_EXTENSION_UUID = "windows@velmorin"
GNOME_EXTENSION = os.path.join(HERE, "gnome_shell_windows.js")
MODULE_MARK, SCRIPT_MARK = "//45: ", "//43: "


def bus():
    global BUS
    if BUS is None:
        BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return BUS


def call(name, path, iface, method, args=None, reply=None, fds=None):
    kind = GLib.VariantType(reply) if reply else None
    if fds is not None:
        return bus().call_with_unix_fd_list_sync(name, path, iface, method, args, kind,
                                                 Gio.DBusCallFlags.NONE, 20000, fds, None)[0]
    return bus().call_sync(name, path, iface, method, args, kind, Gio.DBusCallFlags.NONE,
                           20000, None)


def shot_kwin(out):
    """KWin's ScreenShot2 writes raw pixels into a pipe (KWin runs with
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1)."""
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    index = fds.append(write_end)
    os.close(write_end)
    options = {"include-cursor": GLib.Variant("b", False),
               "native-resolution": GLib.Variant("b", True)}
    info = call("org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                "CaptureActiveScreen", GLib.Variant("(a{sv}h)", (options, index)),
                "(a{sv})", fds).unpack()[0]
    del fds
    with os.fdopen(read_end, "rb") as pipe:
        data = pipe.read()
    width, height, stride = info["width"], info["height"], info["stride"]
    # QImage's 32-bit formats: B G R A in memory on a little-endian machine; ImageMagick
    # reads the rows as they are and writes the PNG.
    rows = b"".join(data[y * stride: y * stride + width * 4] for y in range(height))
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8",
                    "bgra:-", "png24:" + out], input=rows, check=True)


def shot_gnome_shell(out):
    """GNOME Shell lets the screenshot tool call it: the call is made under its name."""
    call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
         "RequestName", GLib.Variant("(su)", ("org.gnome.Screenshot", 4)))
    ok = call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
              "org.gnome.Shell.Screenshot", "Screenshot",
              GLib.Variant("(bbs)", (False, False, os.path.abspath(out))), "(bs)").unpack()[0]
    if not ok:
        raise SystemExit("GNOME Shell took no screenshot")


def escape():
    """One Escape through GNOME's remote-desktop interface, after a throw-away Shift: a new
    virtual keyboard can lose its first key."""
    rd = "org.gnome.Mutter.RemoteDesktop"
    session = call(rd, "/org/gnome/Mutter/RemoteDesktop", rd, "CreateSession", None,
                   "(o)").unpack()[0]
    iface = rd + ".Session"
    call(rd, session, iface, "Start")
    try:
        for keysym in (0xFFE1, 0xFF1B):  # Shift_L, Escape
            for pressed in (True, False):
                call(rd, session, iface, "NotifyKeyboardKeysym",
                     GLib.Variant("(ub)", (keysym, pressed)))
                time.sleep(0.05)
            time.sleep(0.3)
    finally:
        call(rd, session, iface, "Stop")


def overview():
    shown = call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties",
                 "Get", GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")),
                 "(v)").unpack()[0]
    print("shown" if shown else "hidden")


def gnome_scale(scale):
    """Applies SCALE to the one monitor in its current mode, for this session only, as the
    display settings do; then waits until the shell reports it."""
    name, path = "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig"

    def state():
        return call(name, path, name, "GetCurrentState", None,
                    "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})").unpack()
    serial, monitors, _, _ = state()
    (connector, _, _, _), modes, _ = monitors[0]
    mode = next(m[0] for m in modes if m[6].get("is-current"))
    call(name, path, name, "ApplyMonitorsConfig",
         GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})",
                      (serial, 1, [(0, 0, scale, 0, True, [(connector, mode, {})])], {})))
    for _ in range(50):
        if abs(state()[2][0][2] - scale) < 0.01:
            return
        time.sleep(0.1)
    raise SystemExit("GNOME Shell did not take the scale %s" % scale)


def kwin_windows(log):
    """Loads a script into KWin that prints every window into KWin's log (KWin runs with
    its scripting messages on), runs it, and reads them back from the log's new lines."""
    start = os.path.getsize(log)
    name = "velmorin-windows-%d" % os.getpid()
    scripting = ("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting")
    try:
        number = call(*scripting, "loadScript", GLib.Variant("(ss)", (KWIN_SCRIPT, name)),
                      "(i)").unpack()[0]
        if number < 0:
            raise SystemExit("KWin did not load the window list script")
        for path in ("/Scripting/Script%d" % number, "/%d" % number):
            try:
                call("org.kde.KWin", path, "org.kde.kwin.Script", "run")
                break
            except GLib.Error:
                continue
        lines = []
        for _ in range(50):
            with open(log, encoding="utf-8", errors="replace") as f:
                f.seek(start)
                lines = [l.split(MARK, 1)[1].strip().strip('"') for l in f if MARK in l]
            if lines:
                break
            time.sleep(0.1)
        for line in lines:
            print(line)
    finally:
        call(*scripting, "unloadScript", GLib.Variant("(s)", (name,)), "(b)")


def gnome_extension(folder, shell_version):
    """The extension for the shell of SHELL_VERSION (its major number)."""
    path = os.path.join(folder, GNOME_EXTENSION_UUID)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, "metadata.json"), "w") as f:
        json.dump({"uuid": GNOME_EXTENSION_UUID, "name": "Velmorin's window list",
                   "description": "Lists the windows' places for Velmorin's tests.",
                   "shell-version": [str(shell_version)]}, f)
    with open(os.path.join(path, "extension.js"), "w") as f:
        f.write(gnome_extension_for(shell_version))


def gnome_extension_for(shell_version):
    """The extension's text as SHELL_VERSION loads it: the lines marked for it unmarked, the
    other shell's dropped."""
    own, other = (MODULE_MARK, SCRIPT_MARK) if shell_version >= 45 else (SCRIPT_MARK, MODULE_MARK)
    with open(GNOME_EXTENSION) as f:
        lines = [line for line in f if not line.startswith(other)]
    return "".join(line[len(own):] if line.startswith(own) else line for line in lines)


def gnome_windows():
    print(call("org.gnome.Shell", "/org/velmorin/Windows", "org.velmorin.Windows", "List",
               None, "(s)").unpack()[0])


def gnome_pointer(x, y):
    call("org.gnome.Shell", "/org/velmorin/Windows", "org.velmorin.Windows", "PointerTo",
         GLib.Variant("(dd)", (x, y)))


def sway_windows():
    def walk(node):
        if node.get("type") in ("con", "floating_con") and node.get("name"):
            r = node["rect"]
            print(r["x"], r["y"], r["width"], r["height"], node["name"])
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)
    walk(json.load(sys.stdin))


def main():
    command = sys.argv[1]
    if command == "shot":
        (shot_kwin if sys.argv[2] == "kwin" else shot_gnome_shell)(sys.argv[3])
    elif command == "escape":
        escape()
    elif command == "overview":
        overview()
    elif command == "gnome-scale":
        gnome_scale(float(sys.argv[2]))
    elif command == "kwin-windows":
        kwin_windows(sys.argv[2])
    elif command == "gnome-extension":
        gnome_extension(sys.argv[2], int(sys.argv[3]))
    elif command == "gnome-windows":
        gnome_windows()
    elif command == "gnome-pointer":
        gnome_pointer(float(sys.argv[2]), float(sys.argv[3]))
    elif command == "sway-windows":
        sway_windows()
    else:
        raise SystemExit("unknown command " + command)


main()
