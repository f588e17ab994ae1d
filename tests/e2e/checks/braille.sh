# shellcheck shell=bash disable=SC2034 # APP_PID and HELPER_PID are ended by e2e.sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A poem written with Orca on a braille display of 40 cells, as a poet who reads by touch
# writes it; sourced by tests/e2e/e2e.sh in sessions that can "braille" (sessions/orca-braille.sh:
# brltty's Virtual driver, the stand-in display tests/e2e/braille_display.py logging every
# refresh of its cells as text through brltty's Turkish table). Each step reads the cells:
# the focused box's name and text; the count of each line just finished, the next line
# named after it; the notice of a Tab out of an empty line; flat review from the title's row
# reaching the command row, whose routing keys press YAZDIR (the preview's poem read line by
# line) and HAKKIMDA (the about box's title, then its text before Tamam, read on by panning);
# RESETLE from a line (the news with the empty title) and in the title (the notice);
# KAPAT by its routing key (the exit question's title, then its text before Evet), Evet
# ending the program.

# shellcheck source=orca.sh
source "$HERE/checks/orca.sh"

WAIT_CELLS=20 # Orca writing to the display after a key
# Orca 43 and 48 read their settings folder: braille on, uncontracted (brltty's Turkish
# table renders the text Orca writes), the flashed messages on for their default 5 s.
orca_settings_file() {
    local braille='"enableBraille": true, "enableContractedBraille": false, "enableFlashMessages": true'
    printf '{"general": {%s}, "profiles": {"default": {%s, %s}},\n' "$braille" \
        '"profile": ["Varsayılan", "default"], "pronunciations": {}, "keybindings": {}' "$braille"
    printf ' "pronunciations": {}, "keybindings": {}}\n'
}

# The refreshes of the cells from line FROM of the display's log on, one a line, as text.
cells_since() {
    tail -n "+$1" "$BRAILLE_LOG" | sed -n -E 's/^[0-9:.]+ CELLS \|(.*)\|$/\1/p'
}
cells_log_size() { wc -l <"$BRAILLE_LOG"; }
shown() { cells_since "$CELLS_MARK" | grep -q -F -- "$1"; }
# The refreshes since the mark, for a failure's message.
refreshes() { cells_since "$CELLS_MARK" | sed 's/ *$//' | tr '\n' '|'; }
# Runs a command that presses keys, then waits until the cells have shown TEXT; SEEN holds
# every refresh meanwhile, once the display has been still for a second.
press_and_read() {
    local text=$1
    shift
    CELLS_MARK=$(($(cells_log_size) + 1))
    "$@"
    wait_until "$WAIT_CELLS" shown "$text" ||
        fail "after '$*' the display did not show '$text'; it showed: $(refreshes)"
    wait_until "$WAIT_CELLS" cells_still
    SEEN=$(cells_since "$CELLS_MARK")
    ok "the display showed: $(refreshes)"
}
cells_still() {
    local before
    before=$(cells_log_size)
    sleep 1
    [ "$(cells_log_size)" = "$before" ]
}
# The display's last refresh.
last_cells() { cells_since 1 | tail -n 1; }
# The number of the first refresh since the mark that shows TEXT (0: none).
first_showing() {
    cells_since "$CELLS_MARK" | grep -n -F -m 1 -- "$1" | cut -d: -f1 | grep . || echo 0
}
# Since the mark, the display showed TEXT before the first refresh that shows a box's BUTTON.
shown_before() {
    local text button
    text=$(first_showing "$1") button=$(first_showing "$2")
    if [ "$text" = 0 ] || { [ "$button" != 0 ] && [ "$text" -gt "$button" ]; }; then
        fail "'$1' did not reach the display before '$2': $(refreshes)"
    fi
    ok "'$1' shown before '$2'"
}
# The line under the display read on as a braille reader reads one longer than the display:
# its cells, then the display panned right, window after window, until it shows END (at most
# six windows); the windows one after another, runs of blanks made one. Orca pans by whole
# words, so a word cut at the display's end comes again at the start of the next window.
LINE_READ=
read_on_to() {
    local end=$1 before
    LINE_READ=$(last_cells)
    for _ in 1 2 3 4 5 6; do
        [[ "$LINE_READ" != *"$end"* ]] || break
        before=$(cells_log_size)
        braille_key FWINRT
        wait_until 5 grown_since "$before" || break
        wait_until 5 cells_still
        LINE_READ+=$(last_cells)
    done
    LINE_READ=$(tr -s ' ' <<<"$LINE_READ")
    ok "the line read on: '$LINE_READ'"
}
grown_since() { [ "$(cells_log_size)" -gt "$1" ]; }
# The line read on shows each of its arguments, each before the next.
read_in_order() {
    local rest=$LINE_READ
    for text; do
        [[ "$rest" == *"$text"* ]] || fail "'$text' is not where it belongs in '$LINE_READ'"
        rest=${rest#*"$text"}
    done
    ok "read in order: $*"
}
# Presses a key of the display: a brltty command by its name in capitals ("FWINRT", "ROUTE 5").
braille_key() { printf '%s\n' "$*" >"$BRAILLE_KEYS"; }
# Presses the routing key over the first cell of LABEL as the display shows it now.
route_to() {
    local before cell
    before=$(last_cells)
    [[ "$before" == *"$1"* ]] || fail "the display does not show '$1' to press: '$before'"
    before=${before%%"$1"*}
    cell=$((${#before} + 1))
    braille_key ROUTE "$cell"
}

# ---------------------------------------------------------------------------------------

step "Starting Orca with braille and Velmorin"
orca_and_velmorin_start
CELLS_MARK=1
wait_until "$WAIT_CELLS" shown "$TITLE_NAME" ||
    fail "the display did not show the title box; it showed: $(refreshes)"
ok "the display shows the title box: '$(last_cells)'"

step "The title and two lines typed, each line left with Tab: its count, then the next line"
press_and_read "$LINE_1" type_line "$SPOKEN_TITLE"
for line in 1 2; do
    press_and_read "$(line_name "$line"): ${SPOKEN_SYLLABLES[$line]} hece" \
        type_line "${SPOKEN_LINES[$line]}"
    tail -n 1 <<<"$SEEN" | grep -q -F "$(line_name $((line + 1)))" ||
        fail "the count of line $line hid line $((line + 1)): the display stays at '$(tail -n 1 <<<"$SEEN")'"
done

step "A Tab out of the empty line 3: the notice that sends the focus back"
press_and_read "$LINE_3 boş" keys Tab

step "Shift+Tab up to the title; flat review from its row, then the command row whole"
press_and_read "$TITLE_NAME" keys shift+Tab shift+Tab shift+Tab
press_and_read "YAZDIR HAKKIMDA RESETLE" keys KP_Subtract Insert+KP_Prior

step "YAZDIR pressed with its routing key: the preview's poem, line by line; Escape"
# The preview's box, the caret on the title's row; brltty's Turkish table has no brackets
# (their cells read back as "?"), so the title is read without them.
shown_title=${SPOKEN_TITLE_SHOWN#"[ "} shown_title=${shown_title%" ]"}
press_and_read "$PREVIEW_TEXT_NAME" route_to YAZDIR
grep -F -- "$PREVIEW_TEXT_NAME" <<<"$SEEN" | grep -q -F -- " $shown_title " ||
    fail "the preview did not show its title row '$SPOKEN_TITLE_SHOWN': $(refreshes)"
for line in 1 2; do
    press_and_read "${SPOKEN_CAPITALS[$line]}" keys Down Down
done
press_and_read "$TITLE_NAME" keys Escape

step "HAKKIMDA pressed with its routing key: the about box's title, then its text before Tamam"
press_and_read "YAZDIR HAKKIMDA RESETLE" keys KP_Subtract Insert+KP_Prior
press_and_read "$ABOUT_TITLE" route_to HAKKIMDA
shown_before "$ABOUT_TITLE" "$OK_BUTTON düğme"
read_on_to "düğme"
read_in_order "$ABOUT_TEXT" "$OK_BUTTON"
press_and_read "$TITLE_NAME" keys Return

step "RESETLE from line 1, clicked by flat review's keys: the news, then the empty title"
press_and_read "$LINE_1" keys Tab
press_and_read "$TITLE_NAME" keys "${FLAT_LAST_ROW[@]}" KP_Divide
shown "$RESET_SAID" || fail "RESETLE from line 1 never showed '$RESET_SAID': $(refreshes)"

step "RESETLE pressed with its routing key in the title: the notice"
press_and_read "YAZDIR HAKKIMDA RESETLE" keys KP_Subtract Insert+KP_Prior
press_and_read "$RESET_SAID" route_to RESETLE

# Flat review begun on a verse row opens on the line box, past the counter's name, and
# Orca 43 and 48 keep that pan on the shorter rows: the command row is reached from the
# title's row, as a poet reaches it.
step "KAPAT pressed with its routing key: the exit question's title, then its text before Evet"
press_and_read "YAZDIR HAKKIMDA RESETLE" keys KP_Subtract Insert+KP_Prior
press_and_read "KAPAT" keys KP_Home
press_and_read "$CONFIRM_TITLE" route_to KAPAT
shown_before "$CONFIRM_TITLE" "${CONFIRM_BUTTONS[0]} düğme"
read_on_to "düğme"
read_in_order "$CONFIRM_PROMPT" "${CONFIRM_BUTTONS[0]}"
keys Return
program_ends_well 30

passed "a poem written with Orca on a braille display"
