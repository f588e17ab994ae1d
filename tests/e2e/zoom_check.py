#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether GNOME Shell's Zoom holds the caret of a line box, from what the shell says of its
region of interest (tests/support/desktop.py gnome-zoom) and what the program says of its
caret over the accessibility bus (atspi_probe.py caret).

    zoom_check.py [--grown] focus|caret ZOOM-JSON BOX CARET [FROM-X FROM-Y SHIFT-Y]
        BOX is "X Y W H", the line box's place in the window from the sheet's layout; CARET
        is "OFFSET X Y W H WX WY", the caret's character extents relative to the window and
        the window's place on the screen as the program knows it (atspi_probe.py). The box
        and the caret are put on the screen at the focused window's content rectangle, as
        the shell puts them. Zoom runs centred, without clamping at the screen's edges, so
        where it looks is known: the centre of its region of interest is the point it aimed
        at. Always: the caret has a size, lies inside its box, and the region holds it.
        "focus": the region's centre is the caret's top left exactly (the program tells
        the caret of a box as its focus is told), and the point Zoom aimed at for the focus
        is the box's centre exactly. With --grown, the box's centre as Qt 6.4's
        accessibility bridge tells it to the shell: it gives the window-relative extents of
        an element (not of a character) the width and height grown by the window's place on
        the screen, which puts the centre half that place right and down.
        "caret": the centre is the caret's top left exactly. With FROM (the centre before
        the step): the centre moved down by exactly SHIFT-Y, and, for "caret", to the
        right.
Prints the centre "X Y" on success; what differs on failure (status 1).
"""

import json
import sys


def inside(point, box):
    x, y = point
    return box[0] <= x <= box[0] + box[2] and box[1] <= y <= box[1] + box[3]


def problems(mode, zoom, box, caret, start, grown):
    if not zoom.get("roi"):
        return ["Zoom is off"], None
    if zoom["window"] != "Velmorin":
        return [f"the focused window is {zoom['window']!r}, not Velmorin"], None
    ox, oy = zoom["content"][0], zoom["content"][1]
    rx, ry, rw, rh = zoom["roi"]
    centre = (rx + rw / 2, ry + rh / 2)
    line = (ox + box[0], oy + box[1], box[2], box[3])
    mark = (ox + caret[1], oy + caret[2], caret[3], caret[4])
    found = []
    if mark[2] == 0 and mark[3] == 0:
        found.append(f"the caret at offset {caret[0]} has no size: Zoom ignores it")
    if not (inside(mark[:2], line) and inside((mark[0] + mark[2], mark[1] + mark[3]), line)):
        found.append(f"the caret {mark} lies outside its line box {line}")
    if not (inside(mark[:2], zoom["roi"]) and
            inside((mark[0] + mark[2], mark[1] + mark[3]), zoom["roi"])):
        found.append(f"the region {zoom['roi']} does not hold the caret {mark}")
    aim = (line[0] + line[2] / 2, line[1] + line[3] / 2)
    if grown:
        aim = (aim[0] + caret[5] / 2, aim[1] + caret[6] / 2)
    if centre != mark[:2]:
        found.append(f"Zoom aims at {centre}, not at the caret {mark[:2]}")
    if mode == "focus" and tuple(zoom["focus"]) != aim:
        found.append(f"Zoom took the focus at {tuple(zoom['focus'])}, not at the focused"
                     f" box's centre {aim}")
    if start is not None:
        if centre[1] - start[1] != start[2]:
            found.append(f"Zoom moved from {start[:2]} to {centre}, not {start[2]} down")
        if mode == "caret" and centre[0] <= start[0]:
            found.append(f"Zoom did not move right along the line: {start[:2]} to {centre}")
    return found, centre


def main(argv):
    grown = argv[1:2] == ["--grown"]
    if grown:
        argv = argv[:1] + argv[2:]
    if len(argv) not in (5, 6) or argv[1] not in ("focus", "caret"):
        print(__doc__, file=sys.stderr)
        return 2
    box = [int(v) for v in argv[3].split()]
    caret = [int(v) for v in argv[4].split()]
    start = [float(v) for v in argv[5].split()] if len(argv) == 6 else None
    found, centre = problems(argv[1], json.loads(argv[2]), box, caret, start, grown)
    for problem in found:
        print("    " + problem, file=sys.stderr)
    if found:
        return 1
    print(f"{centre[0]:g} {centre[1]:g}")
    return 0


sys.exit(main(sys.argv))
