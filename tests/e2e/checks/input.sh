# shellcheck shell=bash disable=SC2034 # APP_PID and HELPER_PID are ended by e2e.sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Letters composed with a dead key by the toolkit's own compose, typed behind a long rule; then
# an accent still pending in an input method when the poet clicks another box, with IBus and
# then with fcitx5; sourced by tests/e2e/e2e.sh in sessions that can "input-method". Real
# keys on the Turkish international keyboard, where Shift+3 is the dead circumflex that the
# framework holds until the next letter; each framework's daemon started in turn, and the
# program with QT_IM_MODULE naming it. When the focus moves, fcitx5 commits the pending "^"
# once the box has lost the focus, and IBus as it is about to move, unless the toolkit drops
# it (accent_on_move); what is committed must land in the box it was typed in, once the rules
# have seen the move:
#   - "dal" with "^" pending in line 2, a click past the end of line 1 ("GÜL"), then k:
#     line 2 reads "DAL^" and line 1 "GÜLk", the focus where the click put it;
#   - "^" pending in empty line 3, a click onto line 9, then k: the focus comes back to
#     line 3, which reads "^k"; lines 4 and 9 stay empty
# (where the accent is dropped, "DAL" and "k"). RESETLE empties the sheet between the two;
# KAPAT and Evet end the program, which must load the framework's toolkit plugin; the daemon
# is ended with every process it started.

# shellcheck source=x11.sh
source "$HERE/checks/x11.sh"

# What the toolkit loads for each framework, and the keyboard each is set to: fcitx5's
# keyboard engine for the layout, IBus's for the layout and its language.
IBUS_PLUGIN=libibusplatforminputcontextplugin
FCITX_PLUGIN=libfcitx5platforminputcontextplugin
COMPOSE_PLUGIN=libcomposeplatforminputcontextplugin
IBUS_ENGINE=xkb:tr:intl:tur
FCITX_ENGINE=keyboard-tr-intl
# Past the end of the short texts typed: a click there puts the caret at the end.
PAST_TEXT=250
# The poet's pause between the dead key and the click: the toolkit hands each key to the
# framework and takes its answer (the accent shown pending) back as it comes, on the session
# bus, while the click comes through X.
POET_PAUSE=1

# Every process a framework's daemon starts inherits its tag: after the daemon ends, none may
# be left. They carry the session bus's tag too, for the bus's end to take any a failed run
# leaves.
IM_TAG=""

im_processes() {
    display_tagged_processes VELMORIN_IM_TAG "$IM_TAG" | tr '\n' ' '
}

no_im_process() {
    [ -z "$(im_processes)" ]
}

# Starts "$@", a framework's daemon, tagged; HELPER_PID is its process.
im_daemon_start() {
    local name=$1
    shift
    IM_TAG="$(basename "$WORK")-$name"
    VELMORIN_IM_TAG=$IM_TAG VELMORIN_BUS_TAG=$SESSION_BUS_TAG "$@" >"$WORK/$name.log" 2>&1 &
    HELPER_PID=$!
}

im_daemon_stop() {
    local name=$1
    display_stop_process "$HELPER_PID"
    HELPER_PID=""
    wait_until "$WAIT_EXIT" no_im_process ||
        fail "processes of $name outlive its daemon: $(im_processes)"
    ok "$name ended, and every process it started"
}

ibus_engine_set() {
    ibus engine "$IBUS_ENGINE" >>"$WORK/ibus-engine.log" 2>&1 &&
        [ "$(ibus engine 2>>"$WORK/ibus-engine.log")" = "$IBUS_ENGINE" ]
}

# IBus answers once its daemon is up; its global engine then serves every program.
ibus_start() {
    im_daemon_start ibus ibus-daemon --panel=disable --emoji-extension=disable --xim=false
    wait_until "$WAIT_START" ibus_engine_set || fail "IBus did not take the engine $IBUS_ENGINE"
    ok "ibus-daemon (process $HELPER_PID), engine $IBUS_ENGINE"
}

fcitx_answers() {
    dbus-send --session --print-reply --dest=org.fcitx.Fcitx5 /controller \
        org.fcitx.Fcitx.Controller1.CurrentInputMethod >>"$WORK/fcitx5-answer.log" 2>&1
}

# fcitx5 with only what a toolkit program's keys go through: the X connection, the keyboard
# engine, and the D-Bus frontend that the toolkit's plugin talks to; no panel, and none of
# its other frontends (its IBus frontend would answer for IBus). Its profile names the one
# engine.
fcitx_start() {
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    printf '%s\n' '[Groups/0]' 'Name=Velmorin' 'Default Layout=tr-intl' \
        "DefaultIM=$FCITX_ENGINE" '' '[Groups/0/Items/0]' "Name=$FCITX_ENGINE" 'Layout=' '' \
        '[GroupOrder]' '0=Velmorin' >"$XDG_CONFIG_HOME/fcitx5/profile"
    im_daemon_start fcitx5 fcitx5 --disable=all --enable=xcb,keyboard,dbus,dbusfrontend
    wait_until "$WAIT_START" fcitx_answers || fail "fcitx5 does not answer on the session bus"
    ok "fcitx5 (process $HELPER_PID), engine $FCITX_ENGINE"
}

# Sets ACCENT to what a pending accent becomes when the focus moves, as in any toolkit window
# with framework MODULE: fcitx5 commits it. IBus's simple engine asks for a dead key left
# pending to be dropped, not committed, when the focus moves; a toolkit plugin that heeds
# that wish (it knows the signal UpdatePreeditTextWithMode: Qt 6.8, on Debian 13) drops it,
# and an older one (Qt 6.4, on Debian 12) commits what it was shown pending.
accent_on_move() {
    local module=$1 plugin
    ACCENT='^'
    [ "$module" = ibus ] || return 0
    plugin=$(awk -v name="$IBUS_PLUGIN" 'index($NF, name) { print $NF; exit }' "/proc/$APP_PID/maps")
    if grep -qa updatePreeditTextWithMode "$plugin"; then
        ACCENT=""
        ok "the toolkit's IBus plugin drops an accent pending as the focus moves, as the engine asks"
    else
        ok "the toolkit's IBus plugin commits an accent pending as the focus moves"
    fi
}

# Starts the program with QT_IM_MODULE=MODULE, checks that it loaded PLUGIN, and activates
# its window, the focus in the title.
start_program() {
    local module=$1 plugin=$2
    QT_IM_MODULE=$module QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" \
        >>"$WORK/velmorin.log" 2>&1 &
    APP_PID=$!
    wait_for_main_window
    read_geometry "$MAIN" || fail "cannot read the window's geometry"
    probe_within "$WAIT_START" ready >/dev/null ||
        fail "Velmorin does not appear in the accessibility tree"
    in_memory "$plugin" || fail "the program did not load $plugin for QT_IM_MODULE=$module"
    activate_window "$MAIN" "the window"
    ok "window $MAIN active, $plugin loaded"
}

# Keys as the keyboard sends them: each keysym is on the loaded map, which xdotool key
# presses as it stands (xdotool type would remap a spare key to any letter).
press_keys() {
    xdotool key --clearmodifiers --delay 60 "$@"
}

# The title "baş" and line 1 "gül", each left with Tab; then "dal" typed into line 2.
write_opening() {
    press_keys b a scedilla Tab
    probe expect "${TITLE_BOX[@]}" BAŞ || fail "the title did not read BAŞ once left"
    press_keys g udiaeresis l Tab d a l
    expect_line 1 GÜL
    expect_counter 1 1
    expect_line 2 dal
    checks_hold || fail "line 1 did not read GÜL once left, or line 2 dal"
    ok "title BAŞ, line 1 GÜL (counter 1), line 2 dal"
}

# Shift+3 typed: the dead circumflex, which the framework holds until a letter follows.
press_dead_circumflex() {
    press_keys shift+3
    sleep "$POET_PAUSE"
}

# Checks what a click on another box with "^" pending in line 2 left: "DAL" there with the
# accent after it, the focus in line 1 at the end of its text.
accent_stays_in_line_left() {
    local name=$1
    step "$name: \"^\" pending after \"dal\" in line 2, a click at the end of line 1, then k"
    write_opening
    press_dead_circumflex
    click_in_line 1 "$PAST_TEXT" 1
    expect_line 2 "DAL$ACCENT"
    expect_counter 2 1
    expect_line 1 GÜL
    checks_hold || fail "line 2 was not left as DAL$ACCENT, line 1 as GÜL"
    press_keys k
    expect_line 1 GÜLk
    expect_line 2 "DAL$ACCENT"
    checks_hold || fail "k did not reach line 1, where the click put the focus"
    ok "line 2 reads DAL$ACCENT (counter 1), line 1 GÜLk"
}

# RESETLE clicked: the sheet empty, the focus in the title.
reset_sheet() {
    step "Clicking RESETLE"
    click_centre "$WX" "$WY" "${RESET_LABEL[@]}"
    CHECKS+=("${TITLE_BOX[@]}" "")
    expect_line 1 ""
    expect_line 2 ""
    expect_counter 1 0
    expect_counter 2 0
    checks_hold || fail "RESETLE did not empty the sheet"
    ok "the sheet is empty"
}

# Checks what a click past an empty line with "^" pending in it left: the focus back in
# line 3, which holds the accent.
accent_stays_in_line_past() {
    local name=$1
    step "$name: \"^\" pending in empty line 3, a click onto line 9, then k"
    write_opening
    press_keys Tab
    expect_line 2 DAL
    checks_hold || fail "line 2 did not read DAL once left"
    press_dead_circumflex
    click_in_line 9 20 1
    expect_line 3 "$ACCENT"
    expect_line 4 ""
    expect_line 9 ""
    checks_hold || fail "line 3 does not read '$ACCENT', or lines 4 and 9 are not empty"
    press_keys k
    expect_line 3 "${ACCENT}k"
    expect_line 4 ""
    expect_line 9 ""
    checks_hold || fail "k did not reach line 3, where the rules send the focus back"
    ok "the focus came back to line 3, which reads ${ACCENT}k; lines 4 and 9 are empty"
}

close_program() {
    step "Clicking KAPAT and answering Evet with Return"
    open_box "$CONFIRM_TITLE" "${CLOSE_LABEL[@]}"
    activate_window "$BOX" "the confirmation box"
    press_keys Return
    program_ends_well "$WAIT_EXIT"
}

# Both cases with one framework: NAME, its start, QT_IM_MODULE and the toolkit's plugin.
with_framework() {
    local name=$1 start=$2 module=$3 plugin=$4
    step "Starting $name"
    "$start"
    step "Starting Velmorin with QT_IM_MODULE=$module"
    start_program "$module" "$plugin"
    accent_on_move "$module"
    accent_stays_in_line_left "$name"
    reset_sheet
    accent_stays_in_line_past "$name"
    close_program
    step "Ending $name"
    im_daemon_stop "$name"
}

# The toolkit's own compose, with no framework, for a poet's Turkish locale (its compose
# table holds the dead keys): "h ^ a l ^ a" typed while line 1's long leave rule runs must
# read "hâlâ". The toolkit composes a letter as it reads the key, while the keys read before
# it wait for the event loop.
compose_keeps_order() {
    step "The toolkit's compose: \"h ^ a l ^ a\" typed behind a 1,000,000-unit line 1"
    LC_ALL=tr_TR.UTF-8 start_program compose "$COMPOSE_PLUGIN"
    press_keys b a scedilla Tab
    offer_long_line || fail "the clipboard did not take the long line"
    press_keys ctrl+v
    sleep 1
    press_keys Tab h shift+3 a l shift+3 a Tab
    stop_offer
    expect_line 2 HÂLÂ
    expect_counter 2 2
    checks_hold || fail "line 2 did not read HÂLÂ once left"
    ok "line 2 reads HÂLÂ (counter 2)"
    close_program
}

# ---------------------------------------------------------------------------------------

compose_keeps_order
with_framework IBus ibus_start ibus "$IBUS_PLUGIN"
with_framework fcitx5 fcitx_start fcitx "$FCITX_PLUGIN"

passed "composed letters in their order behind a long rule; a pending accent in its own box"
