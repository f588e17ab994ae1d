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


def chunk(text, repeats=1):
    """A chunk of ByteReader (FuzzSupport.h): length byte, repeat byte, UTF-16LE units."""
    data = units(text)
    return bytes([len(data) // 2, repeats - 1]) + data


def steps(*parts):
    """Operation bytes (ints) and chunks (texts, or (text, repeats) pairs) one after another."""
    out = bytearray()
    for part in parts:
        if isinstance(part, int):
            out.append(part)
        elif isinstance(part, tuple):
            out += chunk(*part)
        else:
            out += chunk(part)
    return bytes(out)


# fuzz_linerules: 0 focus, 1 type, 2 replace, 3 delete, 4 reset.
RULES_SEEDS = {
    "fill_in_order": steps(2, "gül", 0, 1, 1, "ana dağ", 0, 2, 1, "kırmızı", 0, 3, 0, 7),
    "empty_line_sends_back": steps(0, 1, 2, "bir", 0, 2, 2, "iki", 0, 3, 0, 1, 3, 255, 0, 3),
    "spaces_and_reset": steps(0, 1, 2, "   ", 0, 2, 2, "ılık İzmir", 4, 0, 2, 0, 32),
    # 130 units 256 times: 33,280, past a 16-bit count.
    "long_line": steps(0, 1, 1, ("hâlâ şiir " * 13, 256), 0, 2, 1, ("ö", 200), 0, 0),
    "to_line_32": steps(*[op for n in range(1, 33) for op in (0, n, 2, "dize %d" % n)], 0, 0),
}

# fuzz_lineboxaccessible: a caret byte, then the text's chunks.
TEXT_SEEDS = {
    "turkish": bytes([128]) + chunk("Bir gül dalında, ılık ışık. İki?"),
    "rose_before_devanagari": bytes([0]) + chunk("🌹क 🌹ก 🌹ཀ 🌹က"),
    "emoji_and_marks": bytes([60]) + chunk("👍🏽 ve 👩‍👩‍👧 ko\u0308y") + chunk("🌹", 3),
    "right_to_left": bytes([255]) + chunk("aşk عشق حب ve אהבה"),
    "lone_surrogates": bytes([9, 3, 0]) + units(0xD800, "a", 0xDC00),
    "past_a_16_bit_offset": bytes([200]) + chunk("gül dalı 🌹 " * 11, 256) + chunk("🌹क", 40),
}

# fuzz_onelinevalidator: 0 set, 1 insert, 2 replace, 3 key, 4 input method, 5 paste,
# 6 Backspace/Delete/undo/redo, 7 the validator alone.
EDIT_SEEDS = {
    "set_and_insert": steps(0, "ana\r\ndağ", 1, 128, "x\u2029y", 2, 0, 255, "gül"),
    "keys_and_input_method": steps(3, "a\nb", 4, "ç\rş", 6, 0, 6, 2, 6, 3),
    "paste_and_validate": steps(5, "bir\r\niki\u0085üç", 7, "a\r\nb\vc", 128, 6, 1),
    "long_paste": steps(5, ("mısra\r\n" * 19, 256), 6, 2, 6, 3),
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
write("fuzz_linerules", RULES_SEEDS)
write("fuzz_lineboxaccessible", TEXT_SEEDS)
write("fuzz_onelinevalidator", EDIT_SEEDS)
