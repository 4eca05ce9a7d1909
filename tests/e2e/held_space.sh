#!/usr/bin/env bash
# Space held down through the end of a game, and pressed again as the game-over box appears, as a
# player still dropping does: the box stays open. Once its first half second is over, Return
# closes it as before.
source "$(dirname "$0")/lib.sh"

start_xvfb
# The box logs each key it leaves out: the kept game log says what it saw.
start_game QT_LOGGING_RULES=klotzfall.debug=true
board_moves || fail "no piece falls"
# Each drop lets Space go and holds it down again; between drops the server repeats it.
xdotool keydown space
for _ in $(seq 80); do
  box_open && break
  shoot
  before=$(region_signature 0 0 300 "$TOP_OF_WELL")
  xdotool keyup space keydown space
  wait_until 5000 eval 'box_open || board_differs_from "$before" "$TOP_OF_WELL"' || fail "Space did not drop the piece"
done
box_open || fail "the well filled up but no game-over box appeared"
seen=$(now_ms)
BOX=$(box_window)
# A fresh press at once, still held.
xdotool keyup space keydown space
trace "box open, Space pressed again and held"
until_ms $(( seen + $(box_quiet_ms) + 1000 ))
trace "after quiet: box $(box_open && echo open) scores $(scores_open && echo open)"
box_open || fail "Space held or pressed early closed the game-over box"
xdotool keyup space
wait_until 1000 eval '! box_open' && fail "letting Space go closed the game-over box"
note "the box stayed open through a held Space and an early press"
give_keys_to_box
press Return
wait_until 5000 eval '! box_open' || fail "Return did not close the game-over box"
# A game of drops alone scores nothing, so no table follows: the next game runs.
board_moves || fail "no new game runs after the game-over box"
! scores_open || fail "a table of the best ten followed a game of 0 points"
close_game
