#!/usr/bin/env bash
# The clipboard with another X client (xclip) on the other side: Ctrl+C on the
# board hands out the picture trelmo-solve reads; a picture put there by
# xclip, pasted with Ctrl+V, opens in the problem editor, and the editor's
# Ctrl+C gives the same picture back; text that is no position is refused
# with a message and opens nothing.
set -euo pipefail
. "$(dirname "$0")/xvfb_commun.sh"
RUN_DIR=$1
command -v xclip >/dev/null || { echo "SKIP: xclip not installed"; exit 77; }

demarrer_x
mkdir -p "$TRAVAIL/config"
printf '[Propriétés]\nastuce=1\n' >"$TRAVAIL/config/trelmo.ini"
demarrer_jeu "$RUN_DIR" en_US.UTF-8
SKIN="$TRAVAIL/run/Image/Skin/p1.bmp"
ECRAN="$TRAVAIL/ecran.png"
touches() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
  shift
  xdotool key --delay 60 "$@"
}
lire() { xclip -o -selection clipboard 2>/dev/null; }
ecrire() { printf '%s' "$1" | xclip -i -selection clipboard; }
contient() { lire | grep -q "$1"; }
# The picture only: comment lines and blanks left aside.
image() { grep -v '^#' | sed -e 's/[[:space:]]*$//' -e '/^$/d'; }

nouvelle_partie "Level" 1
# (5,3) jumps down onto the centre.
cliquer 336 133
cliquer 336 209
jeu_attend 30 "the jump made" trous "336 133 vide" "336 171 vide" "336 209 bille"

# 1. The board to another client.
ecrire "before"
touches "$FENETRE" ctrl+c
jeu_attend 30 "the board's picture on the clipboard" contient '^# Trelmo: english'
ATTENDU=$'  ooo\n  o.o\nooo.ooo\nooooooo\nooooooo\n  ooo\n  ooo'
[ "$(lire | image)" = "$ATTENDU" ] || { echo "the copied picture is not the board:"; lire; exit 1; }

# 2. Another client's picture into the editor, and back out of it.
ecrire $'# a French problem\n  ooo\n ooooo\nooo.ooo\nooooooo\nooooooo\n ooooo\n  ooo\n'
touches "$FENETRE" ctrl+v
jeu_attend 30 "the problem editor" fenetre_visible '^Problem editor$'
EDITEUR=$(xdotool search --onlyvisible --name '^Problem editor$' | head -n1)
ecrire "between"
touches "$EDITEUR" ctrl+c
jeu_attend 30 "the editor's picture on the clipboard" contient '^# Trelmo: french'
ATTENDU=$'  ooo\n ooooo\nooo.ooo\nooooooo\nooooooo\n ooooo\n  ooo'
[ "$(lire | image)" = "$ATTENDU" ] || { echo "the editor gave back another picture:"; lire; exit 1; }
touches "$EDITEUR" Escape
jeu_attend 30 "the editor to close" fenetre_absente '^Problem editor$'

# 3. Text that is no position.
ecrire "hello, world"
touches "$FENETRE" ctrl+v
message() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Trelmo$' 2>/dev/null); do
    [ "$w" != "$FENETRE" ] && return 0
  done
  return 1
}
jeu_attend 30 "a message refusing the text" message
fenetre_absente '^Problem editor$' || { echo "the editor opened on bad text"; exit 1; }
[ "$(lire)" = "hello, world" ] || { echo "the clipboard changed"; exit 1; }
echo "OK"
