#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the installed Orca with its debug file written line by line, so that each utterance
("SPEECH OUTPUT: ...") can be read as soon as Orca logs it; Orca writes that file through a
buffered stream. Arguments are Orca's own."""
import builtins
import runpy
import shutil
import sys

_open = builtins.open


def _open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if "w" in mode and "b" not in mode and buffering == -1 and str(file).endswith(".out"):
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_line_buffered
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path(shutil.which("orca"), run_name="__main__")
