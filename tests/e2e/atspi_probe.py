#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Velmorin's widgets through the accessibility tree (AT-SPI), as a screen reader would.

Widgets are found by where they stand in the main window (x, y, width, height in logical
pixels from the window's top left corner), so the check also holds the layout to its place.
A text box reads as its content, a label as its caption.

    atspi_probe.py PID ready TIMEOUT
        Waits until program PID shows its window "Velmorin" in the tree; prints its
        position and size on the screen as "X Y W H".
    atspi_probe.py PID expect TIMEOUT X Y W H TEXT [X Y W H TEXT ...]
        Waits until every widget named by its place shows its TEXT. A TEXT that starts with
        "re:" is a regular expression that the whole of what it shows must match. Exit
        status 1 when one still differs at the end, with what it showed.
    atspi_probe.py PID dialog TIMEOUT TITLE PROMPT DEFAULT OTHER [MORE ...]
        Waits for a message box titled TITLE that says PROMPT and offers exactly the
        buttons DEFAULT and OTHER (and MORE: the close button of a title row the box draws
        itself), DEFAULT being the one that Return presses. The default button may be named by
        PROMPT and then its own name, as the program names it where a screen reader would
        otherwise give the button before the box's text.
    atspi_probe.py PID textend TIMEOUT X Y W H
        Asks the text box at that place, at the end of its text and just past it, for the
        character, word, sentence and line there and before and after it, and for its
        attribute run; prints each answer. Exit status 1 when a call fails or times out,
        or the attribute run does not cover the whole text.
    atspi_probe.py PID describe TIMEOUT X Y W H DESCRIPTION [X Y W H DESCRIPTION ...]
        Waits until every widget named by its place has the accessible DESCRIPTION.
    atspi_probe.py PID named TIMEOUT X Y W H NAME [X Y W H NAME ...]
        Waits until every widget named by its place has the accessible NAME.
    atspi_probe.py PID caret TIMEOUT X Y W H
        Waits until the text box at that place has the focus in the active main window, as a
        screen magnifier wants before it follows a box; prints its caret offset and the
        extents of the character there relative to the window, as the magnifier asks, and
        the window's place on the screen as the program knows it: "OFFSET X Y W H WX WY".
    atspi_probe.py PID press TIMEOUT X Y W H
        Runs the press action of the main window's widget at that place, as a screen
        reader's user would.
    atspi_probe.py PID settext TIMEOUT X Y W H TEXT
        Sets the whole text of the text box at that place (EditableText), as a screen
        reader's user may.
    atspi_probe.py PID focus TIMEOUT X Y W H
        Moves the keyboard focus to the widget at that place (Component.grabFocus).
    atspi_probe.py PID press TIMEOUT WINDOW NAME
        Runs the press action of the widget named NAME in the window titled WINDOW: a
        command label, a message box's button (the default one also by its own name after
        the box's text, as in dialog).
    atspi_probe.py PID text TIMEOUT WINDOW NAME
        Prints the text of the text box named NAME in the window titled WINDOW, once there.
    atspi_probe.py PID gone TIMEOUT WINDOW
        Waits until the program shows no window titled WINDOW.
    atspi_probe.py PID tooltip TIMEOUT TEXT
        Waits until the program shows a tooltip that reads TEXT.
    atspi_probe.py PID dump
        Prints the program's accessibility tree.

Every wait is bounded by TIMEOUT seconds; the tree is read afresh on every try.
"""

import re
import sys
import time

import pyatspi
from gi.repository import Atspi

MAIN_WINDOW = "Velmorin"
POLL_SECONDS = 0.2
MAX_DEPTH = 6

# A call into a program that hangs must not hang the probe.
Atspi.set_timeout(2000, 10000)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                try:
                    app.set_cache_mask(Atspi.Cache.NONE)
                    app.clear_cache()
                except Exception:
                    pass
                return app
        except Exception:
            continue
    return None


def children(accessible):
    try:
        count = accessible.childCount
    except Exception:
        return []
    found = []
    for index in range(count):
        try:
            child = accessible.getChildAtIndex(index)
        except Exception:
            continue
        if child is not None:
            found.append(child)
    return found


def extents(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)
    except Exception:
        return None


def role(accessible):
    """The role's name, for messages only: at-spi renames roles between releases ("push
    button" became "button"), so checks compare role_of() with pyatspi's constants."""
    try:
        return accessible.getRoleName()
    except Exception:
        return "?"


def role_of(accessible):
    try:
        return accessible.getRole()
    except Exception:
        return None


TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT)


def name(accessible):
    try:
        return accessible.name or ""
    except Exception:
        return ""


def shown_text(accessible):
    """A text box's content; a label's caption."""
    if role_of(accessible) in TEXT_ROLES:
        try:
            return accessible.queryText().getText(0, -1)
        except Exception:
            return None
    return name(accessible)


def top_levels(app):
    return children(app) if app is not None else []


def main_window(app):
    for window in top_levels(app):
        if name(window) == MAIN_WINDOW and extents(window) is not None:
            return window
    return None


def descendants(accessible, depth=0):
    for child in children(accessible):
        yield child
        if depth < MAX_DEPTH:
            yield from descendants(child, depth + 1)


def widget_at(window, place):
    """The widget whose extents are exactly `place`, relative to the window."""
    origin = extents(window)
    x, y, w, h = place
    wanted = (origin[0] + x, origin[1] + y, w, h)
    for accessible in descendants(window):
        if extents(accessible) == wanted:
            return accessible
    return None


def widgets_near(window, place):
    origin = extents(window)
    x, y = place[0], place[1]
    lines = []
    for accessible in descendants(window):
        box = extents(accessible)
        if box is None or box[2] <= 0:
            continue
        rel = (box[0] - origin[0], box[1] - origin[1], box[2], box[3])
        if abs(rel[0] - x) <= 30 and abs(rel[1] - y) <= 30:
            lines.append(f"      {role(accessible)} at {rel}: {shown_text(accessible)!r}")
    return lines


def matches(got, wanted):
    if got is None:
        return False
    if wanted.startswith("re:"):
        return re.fullmatch(wanted[3:], got) is not None
    return got == wanted


def wait_for(timeout, attempt):
    """Runs attempt() until it returns (True, ...) or the time is up; returns its last result."""
    deadline = time.monotonic() + timeout
    while True:
        result = attempt()
        if result[0] or time.monotonic() >= deadline:
            return result
        time.sleep(POLL_SECONDS)


def command_ready(pid, timeout):
    def attempt():
        window = main_window(find_application(pid))
        if window is None or not children(window):
            return (False, None)
        return (True, extents(window))

    ok, box = wait_for(timeout, attempt)
    if not ok:
        print(f"no window {MAIN_WINDOW!r} of process {pid} in the accessibility tree",
              file=sys.stderr)
        return 1
    print(*box)
    return 0


def command_expect(pid, timeout, items, read=shown_text, shows="shows"):
    def attempt():
        window = main_window(find_application(pid))
        if window is None:
            return (False, [f"no window {MAIN_WINDOW!r} of process {pid}"])
        problems = []
        for place, wanted in items:
            widget = widget_at(window, place)
            if widget is None:
                problems.append(f"no widget at {place}; near it:")
                problems.extend(widgets_near(window, place) or ["      (nothing)"])
                continue
            got = read(widget)
            if not matches(got, wanted):
                problems.append(f"{role(widget)} at {place} {shows} {got!r}, expected {wanted!r}")
        return (not problems, problems)

    ok, problems = wait_for(timeout, attempt)
    for problem in problems:
        print("    " + problem, file=sys.stderr)
    return 0 if ok else 1


def button_name(button, texts):
    """A button's own name: a box's default button may be named by the box's text (one of
    TEXTS) and then its own name, so that a screen reader gives the text before the button;
    only the default button, and only exactly so."""
    got = name(button)
    if got is None or not button.getState().contains(pyatspi.STATE_IS_DEFAULT):
        return got
    for text in texts:
        if text and got.startswith(text + " "):
            return got[len(text) + 1:]
    return got


def command_dialog(pid, timeout, title, prompt, default_button, other_button, *more):
    def attempt():
        problems = []
        boxes = [w for w in top_levels(find_application(pid)) if name(w) == title]
        if not boxes:
            return (False, [f"no window titled {title!r}"])
        box = boxes[0]
        widgets = list(descendants(box))
        texts = [name(w) for w in widgets if role_of(w) == pyatspi.ROLE_LABEL]
        if prompt not in texts:
            problems.append(f"the box says {texts!r}, expected {prompt!r}")
        buttons = [w for w in widgets if role_of(w) == pyatspi.ROLE_PUSH_BUTTON]
        names = sorted(button_name(b, [prompt]) for b in buttons)
        wanted = sorted([default_button, other_button, *more])
        if names != wanted:
            problems.append(f"buttons {names!r}, expected {wanted!r}")
        defaults = [button_name(b, [prompt]) for b in buttons
                    if b.getState().contains(pyatspi.STATE_IS_DEFAULT)]
        if defaults != [default_button]:
            problems.append(f"default button {defaults!r}, expected {default_button!r}")
        return (not problems, problems)

    ok, problems = wait_for(timeout, attempt)
    for problem in problems:
        print("    " + problem, file=sys.stderr)
    return 0 if ok else 1


def description(accessible):
    try:
        return accessible.description or ""
    except Exception:
        return ""


def command_describe(pid, timeout, items):
    return command_expect(pid, timeout, items, read=description, shows="is described as")


def command_named(pid, timeout, items):
    return command_expect(pid, timeout, items, read=name, shows="is named")


def window_titled(pid, title):
    for window in top_levels(find_application(pid)):
        if name(window) == title:
            return window
    return None


def named_in_window(pid, title, wanted):
    window = window_titled(pid, title)
    if window is None:
        return None, f"no window titled {title!r}"
    widgets = list(descendants(window))
    texts = [name(w) for w in widgets if role_of(w) == pyatspi.ROLE_LABEL]
    for accessible in widgets:
        own = (button_name(accessible, texts) if role_of(accessible) == pyatspi.ROLE_PUSH_BUTTON
               else name(accessible))
        if own == wanted:
            return accessible, None
    return None, f"nothing named {wanted!r} in window {title!r}"


def report(ok, problem):
    if not ok and problem:
        print("    " + problem, file=sys.stderr)
    return 0 if ok else 1


def placed_in_main(pid, place):
    window = main_window(find_application(pid))
    widget = widget_at(window, place) if window is not None else None
    return (widget, None) if widget is not None else (None, f"no widget at {place}")


def acting_on(find, what, use):
    """An attempt that finds a widget with find() and applies use() to it."""
    def attempt():
        widget, problem = find()
        if widget is None:
            return (False, problem)
        try:
            return use(widget)
        except Exception as error:
            return (False, f"{role(widget)} {what}: {error}")

    return attempt


def on_placed(pid, place, use):
    """An attempt that applies use() to the main window's widget at `place`."""
    return acting_on(lambda: placed_in_main(pid, place), f"at {place}", use)


def on_named(pid, title, wanted, use):
    """An attempt that applies use() to the widget named `wanted` in the window `title`."""
    return acting_on(lambda: named_in_window(pid, title, wanted), repr(wanted), use)


def command_settext(pid, timeout, place, text):
    def use(widget):
        widget.queryEditableText().setTextContents(text)
        return (shown_text(widget) == text, f"the box at {place} shows {shown_text(widget)!r}")

    return report(*wait_for(timeout, on_placed(pid, place, use)))


def command_focus(pid, timeout, place):
    def use(widget):
        widget.queryComponent().grabFocus()
        return (widget.getState().contains(pyatspi.STATE_FOCUSED),
                f"{role(widget)} at {place} did not take the focus")

    return report(*wait_for(timeout, on_placed(pid, place, use)))


def command_caret(pid, timeout, place):
    window = []

    def use(widget):
        window[:] = [main_window(find_application(pid))]
        active = window[0] is not None and window[0].getState().contains(pyatspi.STATE_ACTIVE)
        if not (active and widget.getState().contains(pyatspi.STATE_FOCUSED)):
            return (False, f"{role(widget)} at {place} has no focus in an active window")
        text = widget.queryText()
        offset = text.caretOffset
        box = text.getCharacterExtents(offset, pyatspi.WINDOW_COORDS)
        origin = extents(window[0])
        return (True, f"{offset} {box[0]} {box[1]} {box[2]} {box[3]} {origin[0]} {origin[1]}")

    ok, result = wait_for(timeout, on_placed(pid, place, use))
    if ok:
        print(result)
    return report(ok, None if ok else result)


def press(widget, what):
    """Runs the widget's press action; (done, problem)."""
    action = widget.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    presses = [i for i, n in enumerate(names) if n.lower() in ("press", "click")]
    if not presses:
        return (False, f"{what} offers {names!r}, no press")
    action.doAction(presses[0])
    return (True, None)


def command_press_at(pid, timeout, place):
    use = lambda widget: press(widget, f"the widget at {place}")
    return report(*wait_for(timeout, on_placed(pid, place, use)))


def command_press_named(pid, timeout, title, wanted):
    use = lambda widget: press(widget, repr(wanted))
    return report(*wait_for(timeout, on_named(pid, title, wanted, use)))


def command_text(pid, timeout, title, wanted):
    ok, result = wait_for(timeout, on_named(pid, title, wanted,
                                            lambda widget: (True, widget.queryText().getText(0, -1))))
    if ok:
        sys.stdout.write(result)
    return report(ok, None if ok else result)


BOUNDARIES = {"char": pyatspi.TEXT_BOUNDARY_CHAR, "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
              "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
              "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
              "line start": pyatspi.TEXT_BOUNDARY_LINE_START}


def command_textend(pid, timeout, place):
    def use(widget):
        text = widget.queryText()
        size = text.characterCount
        for offset in (size, size + 1):
            for kind, boundary in BOUNDARIES.items():
                for call in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                    answer = getattr(text, call)(offset, boundary)
                    print(f"{call}({offset}, {kind}) = {answer!r}")
        run = text.getAttributeRun(max(size - 1, 0), False)
        print(f"getAttributeRun({max(size - 1, 0)}) = {run!r}")
        return ((run[1], run[2]) == (0, size), f"the attribute run {run!r} is not (0, {size})")

    return report(*wait_for(timeout, on_placed(pid, place, use)))


def command_gone(pid, timeout, title):
    ok, _ = wait_for(timeout, lambda: (window_titled(pid, title) is None, None))
    return report(ok, None if ok else f"the window {title!r} is still there")


def command_tooltip(pid, timeout, text):
    def shown():
        tips = [name(window) for window in top_levels(find_application(pid))
                if role_of(window) == pyatspi.ROLE_TOOL_TIP]
        return text in tips, tips
    ok, tips = wait_for(timeout, shown)
    return report(ok, None if ok else f"no tooltip {text!r} (tooltips shown: {tips})")


def command_dump(pid):
    app = find_application(pid)
    if app is None:
        print(f"process {pid} is not in the accessibility tree")
        return 1

    def show(accessible, depth):
        print(f"{'  ' * depth}{role(accessible)} {name(accessible)!r} {extents(accessible)}"
              + (f" text={shown_text(accessible)!r}" if role_of(accessible) in TEXT_ROLES else ""))
        if depth < MAX_DEPTH:
            for child in children(accessible):
                show(child, depth + 1)

    show(app, 0)
    return 0


def places_and_texts(args):
    """X Y W H TEXT, repeated, as ((x, y, w, h), text) pairs."""
    return [(tuple(int(v) for v in args[i:i + 4]), args[i + 4]) for i in range(0, len(args), 5)]


def usage():
    print(__doc__, file=sys.stderr)
    return 2


def main(argv):
    if len(argv) < 3:
        return usage()
    pid, command, rest = int(argv[1]), argv[2], argv[3:]
    if command == "dump":
        return command_dump(pid)
    if not rest:
        return usage()
    timeout = float(rest[0])
    args = rest[1:]
    if command == "ready" and not args:
        return command_ready(pid, timeout)
    if command == "expect" and args and len(args) % 5 == 0:
        return command_expect(pid, timeout, places_and_texts(args))
    if command == "describe" and args and len(args) % 5 == 0:
        return command_describe(pid, timeout, places_and_texts(args))
    if command == "named" and args and len(args) % 5 == 0:
        return command_named(pid, timeout, places_and_texts(args))
    if command == "press" and len(args) == 4:
        return command_press_at(pid, timeout, tuple(int(v) for v in args))
    if command == "dialog" and len(args) >= 4:
        return command_dialog(pid, timeout, *args)
    if command == "settext" and len(args) == 5:
        return command_settext(pid, timeout, tuple(int(v) for v in args[:4]), args[4])
    if command == "textend" and len(args) == 4:
        return command_textend(pid, timeout, tuple(int(v) for v in args))
    if command == "focus" and len(args) == 4:
        return command_focus(pid, timeout, tuple(int(v) for v in args))
    if command == "caret" and len(args) == 4:
        return command_caret(pid, timeout, tuple(int(v) for v in args))
    if command == "press" and len(args) == 2:
        return command_press_named(pid, timeout, *args)
    if command == "text" and len(args) == 2:
        return command_text(pid, timeout, *args)
    if command == "gone" and len(args) == 1:
        return command_gone(pid, timeout, args[0])
    if command == "tooltip" and len(args) == 1:
        return command_tooltip(pid, timeout, args[0])
    return usage()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
