# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034
# Debian packages the project needs, and a helper that installs the missing ones.
# Sourced by scripts/run.sh, scripts/test.sh and scripts/test-fresh-root.sh, which read its
# package lists, and by bench/startup_vs_floor.sh and bench/first_frame_instructions.sh, which
# name their own packages to ensure_packages. The names hold on Debian 12 and Debian 13 alike:
# where a release names a package differently, the name used is one that apt resolves for
# the release it runs on.

# To build and start the program: compiler, Qt 6, its Turkish translation, the free fonts
# that stand in for the window's faces; Qt's private headers reach Qt's Wayland connection.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkgconf qt6-base-dev qt6-base-private-dev libgl-dev libwayland-dev
    qt6-translations-l10n fonts-dejavu-core fonts-liberation fonts-crosextra-caladea
)

# To run every test: a private X server, a small window manager, tools that type, click
# and read the clipboard like a user, the accessibility bus a screen reader uses, a Wayland
# compositor with Xwayland and Qt's Wayland plugin for the Wayland sessions, the Orca
# screen reader with silent speech (speech-dispatcher's dummy output) and the Turkish
# locale and keyboard layout it runs with, and clang with its libFuzzer runtime for the
# fuzz targets; to build the .deb (dpkg-shlibdeps and the file tool it needs) and check the
# desktop entry and the AppStream file.
# libclang-rt-dev is the runtime of the release's default clang, the one the fuzz build
# calls (libclang-rt-14-dev on Debian 12, libclang-rt-19-dev on Debian 13). The formatter
# and the shell linter check the C++ against .clang-format and the shell scripts.
# The desktops users run, each headless with its Xwayland, for the end-to-end runs on them:
# GNOME Shell (gsettings writes its settings into dconf), KWin, sway with its screenshot
# tool; xhost lets root into the Xwayland of sway, which runs as nobody for a root test.
# The input methods a poet types accents through: IBus (its keyboard engines come with it)
# and fcitx5 (its keyboard engine too) with its plugin for Qt 6 programs. Pillow
# (python3-pil) opens the screenshots whose pixels the end-to-end runs measure.
# brltty serves Orca's braille through BrlAPI to a stand-in display (its Virtual driver) and
# holds the Turkish text table that display reads its cells back with; python3-brlapi is how
# Orca reaches BrlAPI.
TEST_PACKAGES=(
    xvfb xauth openbox xdotool xclip x11-utils weston xwayland qt6-wayland
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi imagemagick
    orca speech-dispatcher espeak-ng locales x11-xkb-utils
    clang libclang-rt-dev
    dpkg-dev file desktop-file-utils appstream lintian
    clang-format shellcheck
    gnome-shell libglib2.0-bin dconf-gsettings-backend kwin-wayland sway grim x11-xserver-utils
    python3-gi python3-pil
    ibus fcitx5 fcitx5-frontend-qt6
    brltty python3-brlapi
)

# To run the README's commands in a fresh Debian root (scripts/test-fresh-root.sh): the tool
# that builds the root, git for the clone put in it, a private X server with the tools that
# find the window run.sh opens, and ip, which brings up the loopback of the network namespace
# the root's tests run in.
FRESH_ROOT_PACKAGES=(mmdebstrap git xvfb x11-utils xdotool iproute2)

missing_packages() {
    local package
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s ' "$package"
        fi
    done
}

ensure_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        local line="apt-get update && apt-get install -y --no-install-recommends ${missing% }"
        echo "Velmorin needs these Debian packages, not installed yet: ${missing% }" >&2
        echo "Install them as root, with su (it asks for root's password):" >&2
        echo "  su -c '$line'" >&2
        echo "or with sudo (it asks for yours):" >&2
        echo "  sudo sh -c '$line'" >&2
        echo "then run this command again." >&2
        exit 1
    fi
    echo "Installing missing Debian packages: $missing"
    apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}
