# shellcheck shell=bash disable=SC2034 # HELPER_PID and APP_PID are ended by e2e.sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What the runs with Orca share (checks/speech.sh, checks/braille.sh): what Orca said, read
# from its debug log; the poet's keys; Orca and Velmorin started, Orca with settings of the
# run's own (orca_settings_file, if the run defines it, writes them for an Orca that reads a
# settings folder).

WAIT_OTHER_ORCA=90 # another test's Orca ending
WAIT_SPEECH=20 # Orca speaking after a key
QUIET=1 # seconds without a new utterance: Orca has said all it will say for a step
LOG="$HOME/orca-debug.out"

# What Orca said from line FROM of its log on, one utterance a line, Say All included. Each
# Orca logs it its own way: "SPEECH OUTPUT: 'text'{voice}" (43; 48 and 51 with a space or
# a line break before the voice), Say All's sentences as "SPEECH OUTPUT: 'text'" where no
# speech server runs, "DEFAULT: SAY ALL: <object> 'text' (0-11, current: 0)" (48) and
# "SAY ALL PRESENTER: Speaking (contents): [object]'text' (0 - 11)" (51).
speech_since() {
    tail -n "+$1" "$LOG" 2>/dev/null |
        grep -a -E ' - (SPEECH OUTPUT|DEFAULT:? SAY ALL|SAY ALL PRESENTER: Speaking \(contents\)): ' |
        sed -E -e 's/^[0-9:.]+ - [A-Za-z: ]+(\(contents\))?: //' -e 's/^(<[^>]*>|\[[^]]*\]) ?//' \
            -e "s/^'(.*)' ?(\{.*|\([0-9]+ ?- ?[0-9]+(, current: [0-9]+)?\))?$/\1/" -e "s/ voice=.*//"
}
said() { speech_since "$MARK" | grep -q -F -- "$1"; }
log_size() { wc -l <"$LOG" 2>/dev/null || echo 0; }
# True once the log has not grown for QUIET seconds.
quiet() {
    local before
    before=$(log_size)
    sleep "$QUIET"
    [ "$(log_size)" = "$before" ]
}
# Runs a command that presses keys, then waits until Orca has said TEXT (or any line of it)
# and then nothing more; HEARD holds what it said meanwhile.
press_and_hear() {
    local text=$1
    shift
    MARK=$(($(log_size) + 1))
    "$@"
    wait_until "$WAIT_SPEECH" said "$text" ||
        fail "after '$*' Orca did not say '$text'; it said: $(speech_since "$MARK" | tr '\n' '|')"
    wait_until "$WAIT_SPEECH" quiet
    HEARD=$(speech_since "$MARK")
    ok "Orca said: $(tr '\n' '|' <<<"$HEARD")"
}
times_heard() { grep -c -F -- "$1" <<<"$HEARD"; }
# Orca 48 keeps what it generated for an element, its description included, for up to 2 s,
# forgetting it on a timer ("GENERATOR: Clearing cache.") rather than when the element reports
# a new description: a key that comes back to an element within that time hears the element's
# old description. A step that checks such a description first waits for the next clearing;
# an Orca without that cache (43) needs no wait.
CACHE_CLEARED="GENERATOR: Clearing cache."
cleared_since() { tail -n "+$1" "$LOG" | grep -a -q -F -- "$CACHE_CLEARED"; }
orca_forgets() {
    grep -a -q -F -- "$CACHE_CLEARED" "$LOG" || return 0
    wait_until 5 cleared_since "$(($(log_size) + 1))" || fail "Orca did not clear its cache"
}
# Keys as the poet's keyboard sends them: the keypad's keys by their keycodes on the loaded
# map, with no modifier but those named (Insert+KP_Prior). Given a keysym, xdotool also holds
# whatever modifier its own reading of the key's type says reaches the keysym's level, and
# the keypad types of xkb-data 2.48 (Debian 14) map Alt to level 1 as well: KP_Subtract went
# with Alt, and Orca heard Alt+KP_Subtract. Given a keycode, xdotool presses that key alone.
# Other keys keep their names, which xdotool reads first (Escape's keycode, 9, is also the
# name of the digit).
declare -A KEYCODE=()
load_keycodes() {
    local code sym
    # "keycode  82 = KP_Subtract KP_Subtract …": the keysym a key gives without modifiers.
    while read -r code sym; do
        [ -n "${KEYCODE[$sym]:-}" ] || KEYCODE[$sym]=$code
    done < <(xmodmap -pke | awk '$4 != "" { print $2, $4 }')
    [ -n "${KEYCODE[KP_Subtract]:-}" ] || fail "the keyboard map has no KP_Subtract"
}
as_keycodes() {
    local combo part codes
    for combo; do
        codes=""
        IFS=+ read -ra parts <<<"$combo"
        for part in "${parts[@]}"; do
            case $part in
            KP_*) codes+="${KEYCODE[$part]:?the keyboard map has no key for $part}+" ;;
            *) codes+="$part+" ;;
            esac
        done
        printf '%s\n' "${codes%+}"
    done
}
keys() {
    local codes
    codes=$(as_keycodes "$@") || fail "keys $*: not on the keyboard map"
    # shellcheck disable=SC2086 # one combination a word
    xdotool key --delay 300 $codes
}
type_line() { xdotool type --delay 40 "$1" && keys Tab; }
# Flat review of the main window's bottom rows (keypad keys as with Num Lock off):
# KP_Subtract turns it on, Insert+KP_Prior goes to the last row, Insert+KP_End to its last
# item. Orca 43 and 48 put Insert+KP_Prior on the last row's last item already; Orca 51
# keeps the item's index from the row flat review started on (on line 3, the second item:
# HAKKIMDA, not RESETLE), as a poet's own keys find too.
FLAT_LAST_ROW=(KP_Subtract Insert+KP_Prior Insert+KP_End)
# What Orca says of a line box: its name, then "metin" (text) or "boş" (empty).
LINE_1=$(line_name 1) LINE_2=$(line_name 2) LINE_3=$(line_name 3)


# Orca starts no second instance for the same user: it looks for any process of this user
# named "orca", in whatever session. Another test's Orca is waited for; the user's own screen
# reader is never stopped for a test.
other_orcas() {
    local dir name
    for dir in /proc/[0-9]*; do
        read -r name 2>/dev/null <"$dir/comm" && [ "$name" = orca ] && [ -O "$dir" ] &&
            echo "${dir#/proc/}"
    done
}
no_other_orca() { [ -z "$(other_orcas)" ]; }

# Starts Orca, then Velmorin once Orca speaks; Orca names the title box.
orca_and_velmorin_start() {
    local settings=()
    wait_until "$WAIT_OTHER_ORCA" no_other_orca ||
        fail "another Orca of this user runs (pid $(other_orcas | tr '\n' ' ')); Orca starts no second one for the same user"
    # Screen readers switch the accessibility of every program on through this property.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
        >/dev/null || fail "the accessibility bus could not be switched on"
    load_keycodes
    # Orca up to 48 reads its settings from a folder it is given (-u), here one of the test's
    # own; Orca 49 and later keep them in GSettings, which the test's private session holds in
    # its own dconf database, and refuse the option.
    if orca --help 2>&1 | grep -q -e '--user-prefs'; then
        settings=(-u "$WORK/orca-settings")
        mkdir -p "$WORK/orca-settings"
        ! declare -F orca_settings_file >/dev/null ||
            orca_settings_file >"$WORK/orca-settings/user-settings.conf"
    fi
    VELMORIN_BUS_TAG=$SESSION_BUS_TAG "$PYTHON" "$HERE/orca_logged.py" "${settings[@]}" \
        --debug-file "$LOG" >"$WORK/orca.log" 2>&1 &
    HELPER_PID=$!
    MARK=1
    wait_until "$WAIT_START" said "" || fail "Orca did not start speaking"
    "$PROGRAM" >"$WORK/velmorin.log" 2>&1 &
    APP_PID=$!
    wait_until "$WAIT_START" said "$TITLE_NAME metin" ||
        fail "Orca did not name the title box at start; it said: $(speech_since 1 | tr '\n' '|')"
    ok "Orca named the title box"
}
