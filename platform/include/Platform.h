// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace Velmorin {

// What the rest of the program asks of the display, before and around its windows. How it is
// found out (the display servers' sockets, the Wayland protocol on the toolkit's own
// connection, the toolkit's platform layer) stays inside the platform library. Each decision
// is said in the logging category velmorin.platform, off unless QT_LOGGING_RULES turns it on
// ("velmorin.platform.debug=true").

// Which display the program uses when none was chosen with QT_QPA_PLATFORM: X when it is
// reachable, Wayland natively when only Wayland is, or when X is reachable in a Wayland session
// whose outputs are not all at scale 1. Called before the toolkit starts; probes what the
// decision needs, and no more, and sets QT_QPA_PLATFORM as it decides. Returns whether a
// display can be reached.
bool chooseDisplay();

// Tells a Wayland compositor that DIALOG's window is a modal dialog of its owner, before the
// window first appears. GNOME Shell (mutter 43) centres a window over the one it belongs to
// only when it takes it for a dialog, which for a Wayland program it learns only through the
// gtk-shell protocol; without it, a window that would overlap others opens at the top left of
// the screen. Elsewhere (X, offscreen, a compositor without gtk-shell) it does nothing.
// DIALOG is a window of its own; once per window.
void hintModalDialog(QWidget *dialog);
// Whether hintModalDialog has watched DIALOG's window.
bool modalDialogHinted(const QWidget *dialog);

// Who draws the title bar of a window that has one (the message boxes; the main window and
// the preview have none). A window manager does under X, and a Wayland compositor that
// offers server-side decorations (xdg-decoration: KWin, sway). Where a compositor offers none
// (Weston, GNOME Shell's mutter) the toolkit would draw its own, which gives a message box
// minimize and maximize buttons and cuts a short box's title: the program draws the box's
// title row itself there.
enum class TitleBarPainter { Desktop, Program };
// The decision for this run: asked of the compositor, over the toolkit's own connection, the
// first time, and kept.
TitleBarPainter titleBarPainter();

// Delivers the input the toolkit has read from the display but not yet handed to the windows,
// in the order it was read. An input method answers some keys as the toolkit reads them (Qt's
// own compose sends a letter composed with a dead key at once), while the keys read before
// them wait in the toolkit's queue until the event loop runs: behind a long rule, "h ^ a"
// would otherwise arrive as "â h". Called before such an answer is delivered.
void deliverPendingInput();

} // namespace Velmorin
