# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end checks know of Velmorin's sheet, in one place: where each element stands
# in the main window (x y width height, logical pixels from its top left corner), the windows'
# titles and sizes, the names a screen reader reads, the poems typed and what they must become.
# Sourced by tests/e2e/e2e.sh, and by tests/e2e/screen_check.py for the places it measures.

MAIN_TITLE='Velmorin'
MAIN_GEOMETRY='263 13 874 705' # on a 1280x800 screen, where the program places it
PREVIEW_TITLE='Şiirin Yazımı'
PREVIEW_SIZE='430 633'
PREVIEW_CENTRED='425 83 84' # x, and the two y that round (800-633)/2
PREVIEW_TEXT_NAME='Şiirin yazımı'
CONFIRM_TITLE='Çıkış Onayı'
CONFIRM_PROMPT='Çıkmak istediğinize emin misiniz?'
CONFIRM_BUTTONS=(Evet Hayır) # the default first
ABOUT_TITLE='Hakkımda'
ABOUT_TEXT='.:: Drevanto ::.'
WARNING_TITLE='Uyarı' # the empty title's
OK_BUTTON='Tamam'
ROW_CLOSE_BUTTON='Kapat' # of the title row a box draws where the compositor draws none
TITLE_NAME='Şiirin başlığı' # the names a screen reader reads for the boxes
line_name() { printf '%s. mısra' "$1"; }
line_tooltip() { printf '%s. Mısra' "$1"; } # what a line's tooltip shows
RESET_SAID='Alanlar boşaltıldı' # Orca 43 and 48 speak it with a full stop after it, 51 without

TITLE_BOX=(342 31 185 25)
LINE_BOX=(
    ""
    "43 74 345 25" "43 106 345 25" "43 138 345 25" "43 170 345 25"
    "43 218 345 25" "43 250 345 25" "43 282 345 25" "43 314 345 25"
    "43 362 345 25" "43 396 345 25"
)
LINE_BOX[17]="485 74 345 25" # the first of the right column, whose frame the screenshot checks
LINE_BOX[20]="485 170 345 25" # the last of the right column's first stanza, its tooltip shown
COUNTER=(
    ""
    "14 79 25 25" "14 111 25 25" "14 143 25 25" "14 175 25 25"
    "14 223 25 25" "14 255 25 25" "15 287 25 25" "14 319 25 25" "14 367 25 25"
)
CLOSE_LABEL=(405 645 61 25)
COMPOSE_LABEL=(312 675 70 25)
RESET_LABEL=(497 675 61 25)
ABOUT_LABEL=(399 675 76 25)
# Where the command labels' text is measured on a screenshot: from 12 pixels left of YAZDIR to
# 12 right of RESETLE, from 5 above KAPAT down to the window's bottom edge (705).
LABELS_AREA=(300 640 270 65)
# In the preview window.
PREVIEW_TEXT=(12 18 403 574)
PREVIEW_CLOSE_LABEL=(185 603 61 25)

# The poem: a title and six lines. The run with keys leaves five lines with Tab and keeps the
# sixth open (lower case, blanks around it) when YAZDIR is clicked; the run over the
# accessibility bus leaves two and keeps the third open.
POEM_TITLE='gönül ışığı'
POEM_TITLE_CAPITALS='GÖNÜL IŞIĞI'
TYPED=(
    ""
    'Çağlayan sular gibi coşar'
    'İnce bir sızı düşer gönlüme'
    'hâlâ yâr diye çırpınır kalbim'
    'Öyle uzak ki'$'\xc2\xa0''şu dağlar'
    'Gece iner,'$'\n''yol biter'$'\r\n''ağır ağır'
    '   yine de ümit var içimde  '
)
# Each left line in capitals, Turkish rules (i → İ, ı → I), and its vowels counted.
CAPITALS=(
    ""
    'ÇAĞLAYAN SULAR GİBİ COŞAR'
    'İNCE BİR SIZI DÜŞER GÖNLÜME'
    'HÂLÂ YÂR DİYE ÇIRPINIR KALBİM'
    'ÖYLE UZAK Kİ'$'\xc2\xa0''ŞU DAĞLAR'
    'GECE İNER, YOL BİTER AĞIR AĞIR'
)
SYLLABLES=("" 9 10 10 8 11)
KEYS_LEFT_LINES=5
BUS_LEFT_LINES=2
# Line 4 holds a no-break space, which the copy must keep; line 5 is pasted with line breaks
# (LF, CR LF), each of which the box turns into one space.
# The composed poem as the preview holds it (LF line ends): the bracketed title, a blank
# line, each line in capitals trimmed of blanks with one blank before it, a blank line after
# the fourth, and the first empty line closing it.
POEM_HEAD=$'   [ GÖNÜL IŞIĞI ] \n\n ÇAĞLAYAN SULAR GİBİ COŞAR\n İNCE BİR SIZI DÜŞER GÖNLÜME\n'
POEM_HEAD+=$' HÂLÂ YÂR DİYE ÇIRPINIR KALBİM\n'
KEYS_POEM="$POEM_HEAD"$' ÖYLE UZAK Kİ\xc2\xa0ŞU DAĞLAR\n\n'
KEYS_POEM+=$' GECE İNER, YOL BİTER AĞIR AĞIR\n YİNE DE ÜMİT VAR İÇİMDE\n \n'
BUS_POEM="$POEM_HEAD"$' \n'
# Pasted with the middle button into line 7: a vertical tab, U+2028 at the end.
MIDDLE_PASTE=$'su\vkar\xe2\x80\xa8'

# The poem written with Orca, typed on a Turkish keyboard: the title, then lines 1 and 2.
SPOKEN_TITLE='gül'
SPOKEN_TITLE_SHOWN='[ GÜL ]'
SPOKEN_LINES=("" 'Bir gül dalında' 'kırmızı gül açar')
SPOKEN_CAPITALS=("" 'BİR GÜL DALINDA' 'KIRMIZI GÜL AÇAR')
SPOKEN_SYLLABLES=("" 5 6)
