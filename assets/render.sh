#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture Velmorin ships from the hand-drawn SVG sources in assets/src/.
#
#   background.jpg, background@2x.jpg      window background (883 x 705 and 1766 x 1410)
#   quill-right.gif, quill-left.gif        67 x 80 cursor-row markers, one-bit transparency
#   quill-right@2x.png, quill-left@2x.png  134 x 160 versions with full alpha
#   velmorin.ico                           16/24/32 px, each at 4, 8 and 32 bits per pixel
#   velmorin.svg                           scalable icon (the source without comments)
#   icons/velmorin-N.png                   N = 16 24 32 48 64 128 256, for desktop installation;
#                                          16, 24 and 32 are also the window's own icon
#
# Can be run from any directory. Output is deterministic: re-running it produces byte-identical
# files (no timestamps, no metadata).
#
# Needs: rsvg-convert (librsvg2-bin), convert/identify (imagemagick), icotool (icoutils).
set -euo pipefail

here="$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)"
src="$here/src"

missing=()
command -v rsvg-convert >/dev/null 2>&1 || missing+=(librsvg2-bin)
command -v convert >/dev/null 2>&1 || missing+=(imagemagick)
command -v identify >/dev/null 2>&1 || [[ " ${missing[*]-} " == *" imagemagick "* ]] || missing+=(imagemagick)
command -v icotool >/dev/null 2>&1 || missing+=(icoutils)
command -v perl >/dev/null 2>&1 || missing+=(perl)
if ((${#missing[@]})); then
    echo "render.sh: missing tools; install them with:" >&2
    echo "    sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT

# ImageMagick options that keep the output free of timestamps and other metadata.
im_clean=(-strip +set date:create +set date:modify +set date:timestamp)
png_clean=(-define "png:exclude-chunks=date,time")

svg() { # svg SOURCE WIDTH HEIGHT OUT.png
    rsvg-convert --width="$2" --height="$3" --format=png --output="$4" "$src/$1"
}

check_size() { # check_size FILE WIDTH HEIGHT
    local got
    got="$(identify -format '%wx%h' "$1[0]")"
    if [[ "$got" != "$2x$3" ]]; then
        echo "render.sh: $1 is $got, expected $2x$3" >&2
        exit 1
    fi
}

# --- background --------------------------------------------------------------------------
for job in "background.jpg 883 705" "background@2x.jpg 1766 1410"; do
    read -r name w h <<<"$job"
    svg background.svg "$w" "$h" "$tmp/bg.png"
    convert "$tmp/bg.png" -background white -alpha remove -alpha off -colorspace sRGB \
        "${im_clean[@]}" -sampling-factor 2x2,1x1,1x1 -quality 90 -interlace none \
        "$here/$name"
    check_size "$here/$name" "$w" "$h"
done

# --- quills ------------------------------------------------------------------------------
# GIF transparency is all or nothing: edge pixels are blended onto a light lavender first
# (so they carry a sensible colour), then everything at least half opaque is kept.
svg quill.svg 67 80 "$tmp/quill.png"
convert "$tmp/quill.png" \
    \( +clone -background '#C0C0FF' -alpha remove -alpha off \) \
    \( -clone 0 -alpha extract -threshold 50% \) \
    -delete 0 -alpha off -compose CopyOpacity -composite \
    -dither None -colors 255 -transparent-color '#C0C0FF' "${im_clean[@]}" \
    "$here/quill-right.gif"
convert "$here/quill-right.gif" -flop -transparent-color '#C0C0FF' "${im_clean[@]}" \
    "$here/quill-left.gif"
check_size "$here/quill-right.gif" 67 80
check_size "$here/quill-left.gif" 67 80

svg quill.svg 134 160 "$tmp/quill2x.png"
convert "$tmp/quill2x.png" "${im_clean[@]}" "${png_clean[@]}" "PNG32:$here/quill-right@2x.png"
convert "$here/quill-right@2x.png" -flop "${im_clean[@]}" "${png_clean[@]}" "PNG32:$here/quill-left@2x.png"
check_size "$here/quill-right@2x.png" 134 160
check_size "$here/quill-left@2x.png" 134 160

# The left quill must be the exact mirror image of the right one.
for pair in "quill-right.gif quill-left.gif" "quill-right@2x.png quill-left@2x.png"; do
    read -r r l <<<"$pair"
    convert "$here/$r" -flop "$tmp/flopped.png"
    diff="$(compare -metric AE "$tmp/flopped.png" "$here/$l" null: 2>&1)" || true
    if [[ "$diff" != "0" ]]; then
        echo "render.sh: $l is not the mirror image of $r" >&2
        exit 1
    fi
done

# --- icon --------------------------------------------------------------------------------
icon_source() { # the drawing used for a given pixel size
    case "$1" in
        16) echo velmorin-16.svg ;;
        24) echo velmorin-24.svg ;;
        *) echo velmorin.svg ;;
    esac
}

mkdir -p "$here/icons"
for n in 16 24 32 48 64 128 256; do
    svg "$(icon_source "$n")" "$n" "$n" "$tmp/icon-$n.png"
    convert "$tmp/icon-$n.png" "${im_clean[@]}" "${png_clean[@]}" "PNG32:$here/icons/velmorin-$n.png"
    check_size "$here/icons/velmorin-$n.png" "$n" "$n"
done

# Each size in three depths: 16 colours, 256 colours (both with a one-bit mask) and 32-bit
# with full alpha. The palette images keep the true colour of their edge pixels and only
# drop the semi-transparent ones below half opacity.
ico_args=()
for n in 16 24 32; do
    for depth in 4 8; do
        colors=$((depth == 4 ? 16 : 256))
        convert "$tmp/icon-$n.png" -channel A -threshold 50% +channel \
            -dither None -colors "$colors" "${im_clean[@]}" "${png_clean[@]}" \
            "PNG32:$tmp/ico-$n-$depth.png"
        ico_args+=(--bit-depth="$depth" "$tmp/ico-$n-$depth.png")
    done
    convert "$tmp/icon-$n.png" "${im_clean[@]}" "${png_clean[@]}" "PNG32:$tmp/ico-$n-32.png"
    ico_args+=(--bit-depth=32 "$tmp/ico-$n-32.png")
done
icotool --create --output="$here/velmorin.ico" "${ico_args[@]}"

expected="16:4 16:8 16:32 24:4 24:8 24:32 32:4 32:8 32:32"
got="$(icotool --list "$here/velmorin.ico" |
    sed -n 's/.*--width=\([0-9]*\).*--bit-depth=\([0-9]*\).*/\1:\2/p' | tr '\n' ' ')"
if [[ "${got% }" != "$expected" ]]; then
    echo "render.sh: velmorin.ico holds '$got', expected '$expected'" >&2
    exit 1
fi

# Scalable icon: the source drawing without its comments.
perl -0777 -pe 's/[ \t]*<!--.*?-->[ \t]*\n?//gs' "$src/velmorin.svg" >"$here/velmorin.svg"

echo "render.sh: all pictures rendered into $here"
