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

# shellcheck source=orca.sh
source "$HERE/checks/orca.sh"

# ---------------------------------------------------------------------------------------

step "Starting Orca and Velmorin"
orca_and_velmorin_start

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
