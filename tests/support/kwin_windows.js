// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into KWin by desktop.py (kwin-windows): prints every window into KWin's log, each
// line marked so that desktop.py finds it. KWin 5 lists clients, KWin 6 windows; both give a
// caption and a frame geometry.

const all = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of all) {
    const g = w.frameGeometry;
    const place = [g.x, g.y, g.width, g.height].map(Math.round).join(" ");
    print("velmorin-window: " + place + " " + w.caption);
}
