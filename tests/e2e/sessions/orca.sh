# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# Xvfb with openbox, a Turkish keyboard and locale, and speech-dispatcher's silent output for
# Orca, which the checks start. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb openbox)
SESSION_CAN=(speech wm)
SESSION_TITLE="A private desktop: X server, window manager, Turkish locale, silent speech"
RUN_LIMIT=260 # Orca speaks slowly; CTest allows this run more
session_start() { orca_desktop_start; }
orca_desktop_start() {
    display_start x11-wm "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    # A Turkish keyboard: xdotool types ı and ğ through keys that the layout has.
    setxkbmap -layout tr || fail "setxkbmap could not set the Turkish layout"
    e2e_turkish_locale
    unset LC_ALL
    export LANG=tr_TR.UTF-8
    # speech-dispatcher's dummy module says nothing, but only loads with a sound device: a
    # null one, through ALSA. speech-dispatcher 0.12 (Debian 14) tries its own server and
    # PulseAudio first, and without a module Orca 51's Say All, which waits for each sentence
    # to be spoken, stops after the first.
    echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    printf '%s\n' "LogDir \"$WORK\"" 'AudioOutputMethod "alsa"' \
        'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
        'LanguageDefaultModule "tr" "dummy"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    ok "display $DISPLAY, Turkish keyboard and locale"
}
