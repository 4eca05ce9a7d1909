#!/usr/bin/env bash
# On sway: with Keep Game switched on in the settings file before the start, a paused game closed
# by the compositor is the game of the next start, shown paused with the same board; P lets its
# piece fall on. A running game ended by SIGTERM is kept too.
source "$(dirname "$0")/wayland-lib.sh"

folder="$WORK/home/.config/Orvane"
KEPT="$folder/Klotzfall.game"
kept_is_written() { [ -s "$KEPT" ] && [ "$(head -n1 "$KEPT")" = "Klotzfall game 1" ]; }
start_paused() {
  start_game
  wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
  wait_until 5000 paused_shown || fail "the kept game does not show paused"
  board_frozen || fail "the kept game moves before P"
  [ ! -e "$KEPT" ] || fail "the start left the kept file in place"
}
resume() {
  press -k p
  wait_until 3000 eval '! paused_shown' || fail "P did not take the pause picture away"
  board_moves || fail "no piece falls after P"
}

start_sway
# Written as the session's user, whose file it is.
session mkdir -p "$folder"
session sh -c 'printf "[General]\nKeepGame=1\n" >"$1"' sh "$folder/Klotzfall.conf"
start_game
wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
if paused_shown; then note "the game started paused: P"; press -k p; fi
board_moves || fail "no piece falls"
for drop in 1 2 3; do
  press -k space
  board_moves 5000 "$TOP_OF_WELL" || fail "no new piece fell after drop $drop"
done
press -k p
wait_until 3000 paused_shown || fail "P shows no pause picture"
board_frozen || fail "the board moves while paused"
before=$(region_signature 0 0 300 500)
cp "$SHOT" "$RUNTIME/before-close.png"
sway_do '[title="^Klotzfall$"]' kill
wait_for_exit
kept_is_written || fail "closing a paused game kept nothing in $KEPT"

start_paused
cp "$SHOT" "$RUNTIME/after-start.png"
[ "$(region_signature 0 0 300 500)" = "$before" ] || fail "the kept game's board is not the board at the close"
resume

kill -s TERM "$GAME_PID"
wait_for_exit
kept_is_written || fail "SIGTERM kept nothing"
start_paused
resume
