# shellcheck shell=bash disable=SC2034 # APP_PID and HELPER_PID are ended by e2e.sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A poem written with the Orca screen reader, as a blind poet writes it; sourced by
# tests/e2e/e2e.sh in sessions that can "speech": real keys, Orca in Turkish with speech-
# dispatcher's silent output, and every utterance read back from Orca's debug log ("SPEECH
# OUTPUT:" lines). Each step checks what Orca said: the title named at start; the count of a
# finished line heard once after Tab, and where-am-I then naming no other count; a line read
# whole, once, on Shift+Tab; Ctrl+Right from inside a word speaking each word moved over;
# YAZDIR reached and clicked through flat review, the preview read by Say All and closed with
# Escape; RESETLE heard as the sheet emptied, with the focus in the empty title, whether
# pressed from a line or from the title; a Tab out of an empty line heard as the line the
# focus stays on; ten exit questions opened by flat review, each heard with its question once
# and answered Hayır; KAPAT answered with Evet, and the program ending with status 0. On the way,
# the line box is asked over the accessibility bus for the word and sentence at the end of its
# text.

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

# ---------------------------------------------------------------------------------------

step "Starting Orca and Velmorin"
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
wait_until "$WAIT_OTHER_ORCA" no_other_orca ||
    fail "another Orca of this user runs (pid $(other_orcas | tr '\n' ' ')); Orca starts no second one for the same user"
# Screen readers switch the accessibility of every program on through this property.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "the accessibility bus could not be switched on"
load_keycodes
# Orca up to 48 reads its settings from a folder it is given (-u), here one of the test's own;
# Orca 49 and later keep them in GSettings, which the test's private session holds in its own
# dconf database, and refuse the option.
orca_settings=()
orca --help 2>&1 | grep -q -e '--user-prefs' && orca_settings=(-u "$WORK/orca-settings")
VELMORIN_BUS_TAG=$SESSION_BUS_TAG "$PYTHON" "$HERE/orca_logged.py" "${orca_settings[@]}" \
    --debug-file "$LOG" >"$WORK/orca.log" 2>&1 &
HELPER_PID=$!
MARK=1
wait_until "$WAIT_START" said "" || fail "Orca did not start speaking"
"$PROGRAM" >"$WORK/velmorin.log" 2>&1 &
APP_PID=$!
wait_until "$WAIT_START" said "$TITLE_NAME metin" ||
    fail "Orca did not name the title box at start; it said: $(speech_since 1 | tr '\n' '|')"
ok "Orca named the title box"

step "Typing the title and the first line; Tab out of the line"
press_and_hear "$LINE_1 metin" type_line "$SPOKEN_TITLE"
press_and_hear "$LINE_2 metin" type_line "${SPOKEN_LINES[1]}"
[ "$(times_heard "${SPOKEN_SYLLABLES[1]} hece")" = 1 ] ||
    fail "the count of line 1 (${SPOKEN_SYLLABLES[1]} hece) was not heard once"
ok "the count of the line just finished was heard once"

step "Where am I on line 2, a second after the Tab: no count but its own"
# The news of line 1's count lasts one reading, as Orca presents the focus. Orca 43 then
# names line 2's own count; Orca 48 keeps the description it was last told of, empty, once
# its own cache of what it generated is cleared.
sleep 1
orca_forgets
press_and_hear "$LINE_2 metin" keys KP_Enter
! grep -q -F "$(line_name 1):" <<<"$HEARD" || fail "where-am-I on line 2 named the count of line 1"
[ "$(times_heard "hece")" -le 1 ] || fail "where-am-I on line 2 named more than one count"

step "Asking the line box over the accessibility bus at the end of its text"
read -ra place <<<"${LINE_BOX[1]}"
probe_within 20 textend "${place[@]}" >"$WORK/textend.txt" ||
    fail "the line box did not answer at the end of its text: $(tail -n 3 "$WORK/textend.txt")"
ok "$(wc -l <"$WORK/textend.txt") answers, $(tail -n 1 "$WORK/textend.txt")"

step "Shift+Tab back to line 1: the line is read whole, once"
orca_forgets # line 1's description became its count when the Tab left it
press_and_hear "${SPOKEN_SYLLABLES[1]} hece" keys shift+Tab
# Read whole: no reading of the line stops before its last letter.
if [ "$(times_heard "${SPOKEN_CAPITALS[1]%?}")" != 1 ] ||
    [ "$(times_heard "${SPOKEN_CAPITALS[1]}")" != 1 ]; then
    fail "line 1 was not read whole exactly once"
fi
ok "'${SPOKEN_CAPITALS[1]}' heard once"

step "Ctrl+Right from inside the first word of line 1, twice: each word moved over is heard"
# Qt moves to the next word's start; Orca speaks the word moved over.
read -ra words <<<"${SPOKEN_CAPITALS[1]}"
press_and_hear "${words[0]:1:1}" keys Home Right
press_and_hear "${words[0]}" keys ctrl+Right
press_and_hear "${words[1]}" keys ctrl+Right

step "Line 2, then a Tab out of the empty line 3, which sends the focus back"
press_and_hear "$LINE_2 metin" keys Tab
press_and_hear "$LINE_3 metin" type_line "${SPOKEN_LINES[2]}"
press_and_hear "$LINE_3 boş" keys Tab

step "Flat review to YAZDIR, its click, Say All in the preview, Escape"
press_and_hear "YAZDIR" keys "${FLAT_LAST_ROW[@]}" KP_Left KP_Left
# Orca names the preview's box as the focus comes to it. Orca 43 may instead handle the
# caret's move in the new window first, and it then reads the poem's first line at the caret
# (to it the click was a mouse click): either shows the preview open, and Say All below has
# to read the poem from there.
press_and_hear "$PREVIEW_TEXT_NAME metin"$'\n'"$SPOKEN_TITLE_SHOWN" keys KP_Divide
press_and_hear "${SPOKEN_CAPITALS[2]}" keys KP_Add
# Orca 51 speaks the title row's "GÜL ]" as "GÜL]": the rows are compared without spaces.
said_unspaced() { speech_since "$MARK" | tr -d ' ' | grep -q -F -- "${1// /}"; }
for row in "$SPOKEN_TITLE_SHOWN" "${SPOKEN_CAPITALS[1]}"; do
    said_unspaced "$row" || fail "Say All did not read the whole poem: no '$row'"
done
press_and_hear "$LINE_3 metin" keys Escape

step "Flat review to RESETLE and its click, from line 3, then in the empty title"
press_and_hear "RESETLE" keys "${FLAT_LAST_ROW[@]}"
# The title, and that the sheet was emptied.
press_and_hear "$RESET_SAID" keys KP_Divide
said "$TITLE_NAME metin" || fail "RESETLE from line 3 did not bring the title"
[ "$(times_heard "$RESET_SAID")" = 1 ] || fail "'$RESET_SAID' was not heard once"
press_and_hear "$RESET_SAID. $TITLE_NAME" keys "${FLAT_LAST_ROW[@]}" KP_Divide

step "A Tab out of the empty title into line 1, and out of the empty line 1"
press_and_hear "$LINE_1 metin" keys Tab
press_and_hear "$LINE_1 boş" keys Tab

step "Ten exit questions in a row, each opened by a flat-review click and answered Hayır"
# Each box is heard with its question, whichever of the opening's events Orca takes first,
# and the question once. Hayır brings the focus back to the empty line 1.
for ((question = 1; question <= 10; question++)); do
    press_and_hear "KAPAT" keys "${FLAT_LAST_ROW[@]}" KP_Home
    press_and_hear "$CONFIRM_PROMPT" keys KP_Divide
    [ "$(times_heard "$CONFIRM_PROMPT")" = 1 ] ||
        fail "exit question $question: the question was not heard once"
    press_and_hear "$LINE_1" keys Tab space
done
ok "ten exit questions heard whole, each once"

step "Flat review to KAPAT, its click, Evet"
press_and_hear "KAPAT" keys "${FLAT_LAST_ROW[@]}" KP_Home
# The exit question takes the focus on its default button; Orca may skip the window's own
# report, made at the same moment, in favour of the button's.
press_and_hear "${CONFIRM_BUTTONS[0]} düğme" keys KP_Divide
keys Return
program_ends_well 30

passed "a poem written with Orca"
