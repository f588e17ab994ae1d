# Debian 12 packages the project needs, and a helper that installs the missing ones.
# Sourced by run.sh and test.sh.

# To build and start the program: compiler, Qt 6, its Turkish translation, the free fonts
# that stand in for the window's faces.
BUILD_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev libgl-dev qt6-translations-l10n
    fonts-dejavu-core fonts-liberation fonts-crosextra-caladea
)

# To run every test: a private X server, a small window manager, tools that type, click
# and read the clipboard like a user, the accessibility bus a screen reader uses, a Wayland
# compositor with Xwayland and Qt's Wayland plugin for the Wayland sessions, and
# clang with its libFuzzer runtime for the fuzz targets; to build the .deb (dpkg-shlibdeps
# and the file tool it needs) and check the desktop entry and the AppStream file.
TEST_PACKAGES=(
    xvfb xauth openbox xdotool xclip x11-utils weston xwayland qt6-wayland
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi imagemagick
    clang libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream
)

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
        echo "Velmorin needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y $missing" >&2
        exit 1
    fi
    echo "Installing missing Debian packages: $missing"
    apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}
