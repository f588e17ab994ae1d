#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A braille display of 40 cells for brltty's Virtual driver, standing in for the one a poet
reads by touch. It connects to the driver's Unix socket, says how many cells it has, and logs
every refresh of them ("Braille" lines: the dots of each cell) as text, each cell read back
through brltty's own text table (the one brltty was started with, e.g. Turkish), one line a
refresh:
    HH:MM:SS.mmm CELLS |text of the 40 cells|
Every line written to the key FIFO is sent to the driver as a key of the display ("ROUTE 5"
presses the routing key over cell 5, counted from 1; "FWINRT" pans right: the names of
brltty's commands, in capitals, as its Virtual driver takes them) and logged as
    HH:MM:SS.mmm KEY ROUTE 5
Usage: braille_display.py SOCKET TEXT-TABLE LOG KEY-FIFO
"""
import os
import re
import socket
import sys
import threading
import time

CELLS = 40
CURSOR_DOTS = 0xC0  # dots 7 and 8: brltty underlines the cell under the cursor with them


def table_char(word):
    """A character of a text table line: \\xHH, \\uHHHH, \\UHHHHHHHH, \\s or itself."""
    escape = re.fullmatch(r"\\[xXuU]([0-9A-Fa-f]+)", word)
    if escape:
        return chr(int(escape.group(1), 16))
    return " " if word == "\\s" else word


def table_dots(spec):
    """The cell of "(1 2 3 7)": a bit for each dot, dot 1 the lowest."""
    cell = 0
    for dot in spec:
        if dot in "12345678":
            cell |= 1 << (int(dot) - 1)
    return cell


def read_table(path, chars):
    """Each character's cell in a brltty text table and the tables it includes: a table's own
    line for a character overrides what an included table said of it."""
    folder = os.path.dirname(path)
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.split("#", 1)[0].strip()
            words = line.split(None, 1)
            if len(words) < 2:
                continue
            if words[0] == "include":
                read_table(os.path.join(folder, words[1].strip()), chars)
            elif words[0] == "char":
                match = re.fullmatch(r"(\S+)\s+\(([^)]*)\)", words[1].strip())
                if match:
                    chars[table_char(match.group(1))] = table_dots(match.group(2))
    return chars


def cell_characters(path):
    """Each cell's character: of the characters a table gives the same cell, the one it
    named first (letters before the symbols of the code pages included last). The blank
    cell is a space, whichever other blank (no-break) the tables give it first."""
    cells = {0: " "}
    for char, cell in read_table(path, {}).items():
        cells.setdefault(cell, char)
    return cells


def unquote(text):
    match = re.fullmatch(r'\s*"(.*)"\s*', text)
    body = match.group(1) if match else text
    body = re.sub(r"\\X([0-9A-Fa-f]{2})", lambda m: chr(int(m.group(1), 16)), body)
    return body.replace('\\"', '"').replace("\\\\", "\\")


def read_cells(dots, table):
    """The text of a refresh, a character a cell; a cell no character of the table has is
    the cursor's: its character is the one under the underline, '?' if there is none."""
    text = []
    for spec in unquote(dots).split("|"):
        cell = table_dots(spec)
        if cell not in table:
            cell &= ~CURSOR_DOTS
        text.append(table.get(cell, "?"))
    return "".join(text[:CELLS]).ljust(CELLS)


def stamp():
    now = time.time()
    return time.strftime("%H:%M:%S", time.localtime(now)) + ".%03d" % (int(now * 1000) % 1000)


def connect(path):
    for _ in range(300):
        link = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            link.connect(path)
            return link
        except OSError:
            link.close()
            time.sleep(0.1)
    sys.exit("braille display: no driver at " + path)


def press_keys(fifo, link, log):
    while True:
        with open(fifo, encoding="utf-8") as keys:
            for key in keys:
                key = key.strip()
                if key:
                    log.write("%s KEY %s\n" % (stamp(), key))
                    link.sendall(key.encode() + b"\n")


def main():
    path, table_path, log_path, fifo = sys.argv[1:5]
    table = cell_characters(table_path)
    if not os.path.exists(fifo):
        os.mkfifo(fifo)
    link = connect(path)
    link.sendall(b"cells %d\n" % CELLS)
    log = open(log_path, "a", buffering=1, encoding="utf-8")
    threading.Thread(target=press_keys, args=(fifo, link, log), daemon=True).start()
    pending = b""
    while True:
        data = link.recv(65536)
        if not data:
            return
        pending += data
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            word, _, rest = line.decode("utf-8", "replace").rstrip("\r").partition(" ")
            if word.lower() == "braille":
                log.write("%s CELLS |%s|\n" % (stamp(), read_cells(rest, table)))


if __name__ == "__main__":
    main()
