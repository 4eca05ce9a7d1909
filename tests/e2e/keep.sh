#!/usr/bin/env bash
# Keep Game, switched on in the settings file before the start: a game closed with the close box,
# paused or running, or ended by SIGTERM, is the game of the next start, shown paused with the same
# board, and P lets its piece fall on. The start takes the kept file; with the switch off a kept
# file is left alone and a new game starts.
source "$(dirname "$0")/lib.sh"

KEPT="$XDG_CONFIG_HOME/Orvane/Klotzfall.game"
mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[General]\nKeepGame=1\n' >"$SETTINGS_FILE"
paused_shown() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }
kept_is_written() { [ -s "$KEPT" ] && [ "$(head -n1 "$KEPT")" = "Klotzfall game 1" ]; }
# start_paused: the next start shows the kept game paused, the board still, and takes the file.
start_paused() {
  start_game
  wait_until 5000 paused_shown || fail "the kept game does not show paused"
  board_frozen || fail "the kept game moves before P"
  [ ! -e "$KEPT" ] || fail "the start left the kept file in place"
}
resume() {
  press p
  wait_until 3000 eval '! paused_shown' || fail "P did not take the pause picture away"
  board_moves || fail "no piece falls after P"
}

start_xvfb
start_game
board_moves || fail "no piece falls"
# A few pieces settle first, so that the board is this game's own.
for drop in 1 2 3; do
  press space
  board_moves 5000 "$TOP_OF_WELL" || fail "no new piece fell after drop $drop"
done
press p
wait_until 3000 paused_shown || fail "P shows no pause picture"
board_frozen || fail "the board moves while paused"
before=$(region_signature 0 0 300 500)
cp "$SHOT" "$WORK/before-close.png"
close_game
kept_is_written || fail "closing a paused game kept nothing in $KEPT"
note "kept: $(grep -E '^(score|rows|kind|x|y)=' "$KEPT" | tr '\n' ' ')"

start_paused
cp "$SHOT" "$WORK/after-start.png"
[ "$(region_signature 0 0 300 500)" = "$before" ] || fail "the kept game's board is not the board at the close"
resume

# Closed while the piece falls: kept all the same, and paused at the next start.
close_game
kept_is_written || fail "closing a running game kept nothing"
start_paused
resume

kill -s TERM "$GAME_PID"
wait_for_exit
kept_is_written || fail "SIGTERM kept nothing"

# With the switch off the kept game is left for a later start with it on, and a new game runs.
sed -i 's/^KeepGame=1$/KeepGame=0/' "$SETTINGS_FILE"
cp "$KEPT" "$WORK/kept.before"
start_game
board_moves || fail "with Keep Game off the game does not run"
paused_shown && fail "with Keep Game off the game starts paused"
close_game
cmp -s "$KEPT" "$WORK/kept.before" || fail "with Keep Game off the kept file was changed or taken"
