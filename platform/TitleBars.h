// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace Velmorin {

// Who draws the title bar of a window that has one (the message boxes; the main window and
// the preview have none). A window manager does under X, and a Wayland compositor that
// offers server-side decorations (xdg-decoration: KWin, sway). Where a compositor offers none
// (Weston, GNOME Shell's mutter) the toolkit would draw its own, which gives a message box
// minimize and maximize buttons and cuts a short box's title: the program draws the box's
// title row itself there.
enum class TitleBarPainter { Desktop, Program };

// The decision, from the toolkit's platform plugin and whether the Wayland compositor offers
// server-side decorations (read only under Wayland).
TitleBarPainter titleBarPainter(QStringView platform, bool serverDecorationsOffered);

// The same for this run: asked of the compositor, over the toolkit's own connection, the first
// time, and kept.
TitleBarPainter titleBarPainter();

} // namespace Velmorin
