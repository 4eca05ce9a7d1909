#!/usr/bin/env bash
# Drops at the spawn column fill the well: the game-over box names 0 points, Return closes it and
# a new game runs on an empty well.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
shoot
region_signature 0 0 300 500 >/dev/null
empty_bottom=$(region_signature 20 380 260 100)

box_open() { [ -n "$(xdotool search --onlyvisible --name '^Game Over\.$' 2>/dev/null)" ]; }
for _ in $(seq 40); do
  box_open && break
  press space
  sleep 0.1
done
wait_until 5000 box_open || fail "the well filled up but no game-over box appeared"
box=$(xdotool search --onlyvisible --name '^Game Over\.$' | head -n1)
note "game-over box $(window_field "$box" Width) x $(window_field "$box" Height) at ($(window_field "$box" 'Absolute upper-left X'), $(window_field "$box" 'Absolute upper-left Y'))"
# While the box is open the game is stopped: further keys change nothing.
board_frozen || fail "the game went on behind the game-over box"

wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ]' || xdotool windowfocus "$box"
press Return
wait_until 5000 eval '! box_open' || fail "Return did not close the game-over box"
wait_until 5000 eval 'shoot && [ "$(region_signature 20 380 260 100)" = "$empty_bottom" ]' ||
  fail "the new game did not start on an empty well"
board_moves || fail "the new game does not run"
close_game
