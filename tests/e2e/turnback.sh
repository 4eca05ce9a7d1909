#!/usr/bin/env bash
# Turn back bound to X in [Controls], with the landing shadow on: X turns the falling piece the
# other way. A kept game puts a tee at the top; the shadow at the bottom of the well shows the turn
# on the screen, and the game kept at the close holds the turned piece.
source "$(dirname "$0")/lib.sh"

KEPT="$XDG_CONFIG_HOME/Orvane/Klotzfall.game"
mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[General]\nKeepGame=1\nShadow=1\n[Controls]\nTurnBack=X\n' >"$SETTINGS_FILE"
paused_shown() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }
# piece_rows: the falling piece of the kept game, its five rows on one line.
piece_rows() { sed -n 's/^piece=//p' "$KEPT" | tr '\n' ' '; }
# The bottom rows of the well, where the shadow of a piece near the top lies.
bottom() { region_signature 20 400 260 80; }

start_xvfb
start_game
close_game
[ -s "$KEPT" ] || fail "closing kept no game"
# The tee in its first orientation at the top of the empty well, one block over three.
sed -i -e 's/^kind=.*/kind=2/' -e 's/^y=.*/y=0/' -e '/^piece=/d' "$KEPT"
printf 'piece=.3...\npiece=333..\npiece=.....\npiece=.....\npiece=.....\n' >>"$KEPT"

start_game
wait_until 5000 paused_shown || fail "the kept tee does not show paused"
press p
wait_until 3000 eval '! paused_shown' || fail "P did not resume"
board_moves || fail "no piece falls after P"
shoot
before=$(bottom)
cp "$SHOT" "$WORK/before-turn.png"
press x
wait_until 3000 eval 'shoot && [ "$(bottom)" != "$before" ]' || fail "X changed nothing at the shadow"
cp "$SHOT" "$WORK/after-turn.png"
note "X turned the shadow at the bottom of the well"
close_game
[ -s "$KEPT" ] || fail "the turned game was not kept"
# Turned back from one block over three, the tee points left: its stem in column 0, row 1.
[ "$(piece_rows)" = ".3... 33... .3... ..... ..... " ] || fail "the kept piece is not the tee turned back: $(piece_rows)"
note "the kept piece is the tee turned back"
