#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the fuzz targets into corpus/<target>/ (UTF-16LE files).

Run it from anywhere; it replaces the seed files it knows and leaves others alone.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


def units(*parts):
    """Text and raw code units (ints, for lone surrogates) as UTF-16LE bytes."""
    out = bytearray()
    for part in parts:
        if isinstance(part, int):
            out += struct.pack("<H", part)
        else:
            out += part.encode("utf-16-le")
    return bytes(out)


def piece(*parts):
    data = units(*parts)
    return struct.pack("<H", len(data) // 2) + data


def poem(title, lines, prior=None):
    """Input of fuzz_compose: header unit, then prior, title and lines as length + units."""
    header = (len(lines) << 1) | (1 if prior is not None else 0)
    out = struct.pack("<H", header)
    if prior is not None:
        out += piece(prior)
    out += piece(title)
    for line in lines:
        out += piece(line)
    return out


LINE_SEEDS = {
    "ana_dag": units("ana dağ"),
    "siir_capitals": units("ŞİİR"),
    "hala_circumflex": units("hâlâ rûzigâr îman hêlê hôş"),
    "kirmizi": units("kırmızı İstanbul ılık Iğdır"),
    "lone_surrogates": units(0xD800, "a", 0xDC00, "ı", 0xDBFF),
    "combining_marks": units("o\u0308 i\u0307 a\u0302\u0301"),
    "controls_nul": units("\0a\te\r\nı\x7f\u00a0i "),
    "outside_bmp": units("\U00010428x\U0001e922ö"),
}

CASE_SEEDS = dict(LINE_SEEDS)
CASE_SEEDS.update({
    "sharp_s_ligature": units("straße ﬁ ŉ"),
    "titlecase_greek": units("ǅ ǆ αβγ ᾀ ς"),
})

BREAK_SEEDS = dict(LINE_SEEDS)
BREAK_SEEDS.update({
    "every_break": units("a\r\nb\rc\nd\ve\ff\u0085g\u2028h\u2029i"),
    "breaks_at_the_ends": units("\r\n\r\ranı\n\r"),
})

COMPOSE_SEEDS = {
    "title_four_lines": poem("güz", ["ana dağ", "kırmızı gül", "hâlâ", "şiir"]),
    "empty_third_line": poem("  başlık  ", ["  bir  ", "iki", "", "dört"]),
    "spaces_and_line_ends": poem("a\r\nb", ["   ", " x\ry ", "\r\n", "\t ı \t"]),
    "full_sheet": poem("otuz iki", ["mısra %d" % n for n in range(1, 33)]),
    "past_the_sheet": poem("fazla", ["dize %d" % n for n in range(1, 38)]),
    "short_list": poem("kısa", ["ilk", "son"]),
    "prior_text": poem("ikinci", ["yeni"], prior="   [ BİRİNCİ ] \r\n\r\n ESKİ\r\n"),
}


def write(target, seeds):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


write("fuzz_syllables", LINE_SEEDS)
write("fuzz_uppercase", CASE_SEEDS)
write("fuzz_compose", COMPOSE_SEEDS)
write("fuzz_linebreaks", BREAK_SEEDS)
