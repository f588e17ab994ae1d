#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screenshot of a scaled screen shows of Velmorin's sheet: even frames, sharp text.

    screen_check.py SCREEN SCALE [REFERENCE]
    screen_check.py --shown SCREEN SCALE      only whether SCREEN shows the sheet yet
    screen_check.py --origin SCREEN SCALE     where the sheet's top left is: "X Y", logical
    screen_check.py --blue SCREEN SCALE X Y W H
                                              whether text is drawn blue in X Y W H (logical
                                              pixels of the screen): a command label at rest
    screen_check.py --lit REST NOW SCALE X Y W H
                                              whether the text drawn blue there on REST is
                                              white on NOW: the label under the pointer
    screen_check.py --ink-end SCREEN SCALE FACTOR RX RY X Y W H
                                              where the ink inside the box X Y W H (logical
                                              pixels of the screen) ends on the right, as a
                                              magnifier showing it FACTOR times, from RX RY
                                              at its top left, draws it: "X", logical

SCREEN is a screenshot in the screen's own pixels (a PNG, or any picture Pillow opens) with the
main window shown whole and nothing over it; SCALE the screen's scale (1.5: 150 %). The sheet is
found by its first row of line boxes, whose white insides are the widest white runs on it.

Checks, printing what it measured:
  frames  every side of the title box and of lines 1 and 17 is drawn: each side's darkest
          pixels are far darker than the white inside, and no side is much paler than the
          box's darkest side (a side lost to rounding in the compositor's scaling shows as the
          picture behind it).
  text    the command labels' text is as sharp as in REFERENCE, a screenshot of the same
          sheet drawn natively: the share of their ink at full strength (blurred text, drawn
          at scale 1 and enlarged, spreads its ink over paler pixels) is at least that of the
          reference, less a small allowance for the compositor's filtering.
Exits 1 with the reason when a check fails, 2 when the sheet is not found.
"""
import os
import subprocess
import sys

from PIL import Image

SHEET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sheet.sh")


def sheet_places():
    """Line 1's box, the title box, line 17's box and the labels' area as tests/e2e/sheet.sh
    writes them (x y width height, logical pixels from the window's top left), read by
    sourcing it: bash alone reads its arrays right."""
    script = ('set -u; source "$1"; printf "%s\\n" "${LINE_BOX[1]}" "${TITLE_BOX[*]}" '
              '"${LINE_BOX[17]}" "${LABELS_AREA[*]}"')
    run = subprocess.run(["bash", "-c", script, "bash", SHEET], capture_output=True, text=True)
    places = [tuple(map(int, line.split())) for line in run.stdout.splitlines()]
    if run.returncode != 0 or len(places) != 4 or any(len(place) != 4 for place in places):
        sys.exit(f"FAIL: no places read from {SHEET}: {run.stderr.strip()}")
    return places


FIRST_LINE_BOX, TITLE_BOX, LINE_17_BOX, LABELS = sheet_places()
BOXES = {"title": TITLE_BOX, "line 1": FIRST_LINE_BOX, "line 17": LINE_17_BOX}

# A side is drawn when its darkest pixels are at most this light (the frame is #767676, luma
# 118; white is 255, the picture around the boxes over 150), and no paler than the box's
# darkest side by more than SIDE_SPREAD.
SIDE_DRAWN = 175
SIDE_SPREAD = 45
# Text pixels: red and green low (the labels are pure blue); at full strength: nearly none.
INK, FULL_INK = 150, 40
SHARPNESS_ALLOWANCE = 0.05
# A command label's text at rest is blue: red and green below this, blue above 255 less it;
# lit (white under the pointer), its pixels average at least LIT in every channel.
BLUE_TEXT, LIT = 100, 200


class Screen:
    """The screenshot's pixels as 8-bit red, green and blue, row after row."""

    def __init__(self, path):
        with Image.open(path) as picture:
            rgb = picture.convert("RGB")
        self.width, self.height = rgb.size
        self.pixels = rgb.tobytes()

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def luma(self, x, y):
        r, g, b = self.rgb(x, y)
        return (299 * r + 587 * g + 114 * b) // 1000

    def white_runs(self, y, shortest):
        """The runs of pure white in row y at least SHORTEST long, as (start, length)."""
        row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
        runs, start = [], None
        for x in range(self.width + 1):
            white = x < self.width and row[3 * x:3 * x + 3] == b"\xff\xff\xff"
            if white and start is None:
                start = x
            elif not white and start is not None:
                if x - start >= shortest:
                    runs.append((start, x - start))
                start = None
        return runs


def find_sheet(screen, scale):
    """The window's top left in screen pixels, from line 1's white inside: the topmost row
    with a white run nearly as wide as a line box, its leftmost such run."""
    inside = (FIRST_LINE_BOX[2] - 2) * scale
    for y in range(screen.height):
        runs = screen.white_runs(y, int(inside * 0.95))
        if runs:
            x = runs[0][0]
            return x / scale - (FIRST_LINE_BOX[0] + 1), y / scale - (FIRST_LINE_BOX[1] + 1)
    return None


def side_darkness(screen, scale, origin, box):
    """The darkest luma across each side of BOX, at the side's palest tenth of places along
    its middle: a side drawn only in places counts as faint."""
    ox, oy = origin
    x, y, w, h = box
    left, top = round((ox + x) * scale), round((oy + y) * scale)
    right, bottom = round((ox + x + w) * scale) - 1, round((oy + y + h) * scale) - 1
    reach = 3

    def across(points):
        darkest = sorted(min(screen.luma(px, py) for px, py in cross) for cross in points)
        return darkest[len(darkest) * 9 // 10]

    def along(a, b):
        return range(a + (b - a) // 5, b - (b - a) // 5)

    return {
        "left": across([[(left + d, py) for d in range(-reach, reach + 1)]
                        for py in along(top, bottom)]),
        "right": across([[(right + d, py) for d in range(-reach, reach + 1)]
                         for py in along(top, bottom)]),
        "top": across([[(px, top + d) for d in range(-reach, reach + 1)]
                       for px in along(left, right)]),
        "bottom": across([[(px, bottom + d) for d in range(-reach, reach + 1)]
                          for px in along(left, right)]),
    }


def full_ink_share(screen, scale, origin):
    ox, oy = origin
    x, y, w, h = LABELS
    ink = full = 0
    for py in range(round((oy + y) * scale), round((oy + y + h) * scale)):
        for px in range(round((ox + x) * scale), round((ox + x + w) * scale)):
            r, g, _ = screen.rgb(px, py)
            ink += (r + g) // 2 < INK
            full += (r + g) // 2 < FULL_INK
    return full / ink if ink else 0.0


def sheet_of(path, scale):
    screen = Screen(path)
    origin = find_sheet(screen, scale)
    if origin is None:
        print(f"FAIL: no line box found on {path} ({screen.width}x{screen.height})")
        sys.exit(2)
    return screen, origin


def blue_text(path, scale, area):
    """The screen pixels of AREA (logical) that are blue text on PATH."""
    screen = Screen(path)
    x, y, w, h = area

    def blue(r, g, b):
        return r < BLUE_TEXT and g < BLUE_TEXT and b > 255 - BLUE_TEXT

    ink = [(px, py)
           for py in range(round(y * scale), round((y + h) * scale))
           for px in range(round(x * scale), round((x + w) * scale))
           if blue(*screen.rgb(px, py))]
    if not ink:
        print(f"no blue text in {area} on {path}")
    return ink


def lit(rest_path, now_path, scale, area):
    """The mean colour, on NOW, of the pixels of AREA that are blue text on REST; whether it
    is white."""
    ink = blue_text(rest_path, scale, area)
    if not ink:
        return False
    now = Screen(now_path)
    mean = [sum(now.rgb(px, py)[c] for px, py in ink) // len(ink) for c in range(3)]
    print(f"the {len(ink)} pixels of blue text at rest are now, on average, rgb{tuple(mean)}")
    return min(mean) >= LIT


# Ink in a line box: its text and its caret, black on white; the frame lies outside INSET.
TEXT_INK, INSET = 128, 3


def ink_end(path, scale, factor, roi, box):
    """The rightmost ink inside BOX (less INSET at each side) on a screenshot of a magnified
    view whose region of interest starts at ROI, in logical pixels of the unmagnified screen;
    None when there is none."""
    screen = Screen(path)
    zoom = factor * scale
    x, y, w, h = box
    left, right = round((x + INSET - roi[0]) * zoom), round((x + w - INSET - roi[0]) * zoom)
    top, bottom = round((y + INSET - roi[1]) * zoom), round((y + h - INSET - roi[1]) * zoom)
    for px in range(min(right, screen.width) - 1, max(left, 0) - 1, -1):
        if any(screen.luma(px, py) < TEXT_INK for py in range(max(top, 0), min(bottom, screen.height))):
            return roi[0] + (px + 1) / zoom
    return None


def main():
    if sys.argv[1] == "--shown":
        sys.exit(0 if find_sheet(Screen(sys.argv[2]), float(sys.argv[3])) else 1)
    if sys.argv[1] == "--origin":
        origin = find_sheet(Screen(sys.argv[2]), float(sys.argv[3]))
        if origin is None:
            sys.exit(2)
        print(f"{origin[0]:.0f} {origin[1]:.0f}")
        sys.exit(0)
    if sys.argv[1] == "--blue":
        area = tuple(float(v) for v in sys.argv[4:8])
        sys.exit(0 if blue_text(sys.argv[2], float(sys.argv[3]), area) else 1)
    if sys.argv[1] == "--lit":
        area = tuple(float(v) for v in sys.argv[5:9])
        sys.exit(0 if lit(sys.argv[2], sys.argv[3], float(sys.argv[4]), area) else 1)
    if sys.argv[1] == "--ink-end":
        numbers = [float(v) for v in sys.argv[3:11]]
        end = ink_end(sys.argv[2], numbers[0], numbers[1], numbers[2:4], numbers[4:8])
        if end is None:
            sys.exit(1)
        print(f"{end:g}")
        sys.exit(0)
    path, scale = sys.argv[1], float(sys.argv[2])
    reference = sys.argv[3] if len(sys.argv) > 3 else None
    screen, origin = sheet_of(path, scale)
    print(f"sheet at {origin[0]:.0f},{origin[1]:.0f} logical on a "
          f"{screen.width}x{screen.height} screen at scale {scale}")
    failures = []
    for name, box in BOXES.items():
        sides = side_darkness(screen, scale, origin, box)
        darkest = min(sides.values())
        print(f"{name}: darkest luma per side " +
              " ".join(f"{side} {value}" for side, value in sides.items()))
        for side, value in sides.items():
            if value > SIDE_DRAWN or value - darkest > SIDE_SPREAD:
                failures.append(f"the {side} side of {name}'s frame is missing or faint "
                                f"(luma {value}, its darkest side {darkest})")
    share = full_ink_share(screen, scale, origin)
    print(f"text: {share:.3f} of the labels' ink at full strength")
    if reference:
        native, native_origin = sheet_of(reference, scale)
        expected = full_ink_share(native, scale, native_origin)
        print(f"text drawn natively: {expected:.3f}")
        if share < expected - SHARPNESS_ALLOWANCE:
            failures.append(f"the text is softer than drawn natively ({share:.3f} of its ink "
                            f"at full strength, natively {expected:.3f})")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
