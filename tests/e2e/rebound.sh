#!/usr/bin/env bash
# Keys chosen in [Controls] are the keys of the real game: A moves the piece left and Return drops
# it, while Left, bound to nothing now, leaves it where it is.
source "$(dirname "$0")/lib.sh"

mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[Controls]\nMoveLeft=A\nDrop=Return\n' >"$SETTINGS_FILE"

start_xvfb
start_game
# The two leftmost columns of the well's bottom, where only a piece walked to the wall lands.
left_bottom() { region_signature 20 380 40 100; }
shoot
empty_left=$(left_bottom)
empty_bottom=$(region_signature 20 380 260 100)

press Left Left Left Left Left Left Left Left
press Return
wait_until 3000 eval 'shoot && [ "$(region_signature 20 380 260 100)" != "$empty_bottom" ]' ||
  fail "Return did not drop the piece"
shoot
[ "$(left_bottom)" = "$empty_left" ] || fail "Left still moves the piece"
note "Left leaves the piece, Return drops it"

press a a a a a a a a
press Return
wait_until 3000 eval 'shoot && [ "$(left_bottom)" != "$empty_left" ]' ||
  fail "A did not walk the piece to the left wall"
note "A moves the piece left"
board_moves || fail "the game stopped"
close_game
