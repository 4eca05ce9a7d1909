#!/usr/bin/env bash
# The real game on a headless sway, natively through Qt's Wayland plugin: the first frame with
# the compositor's title bar, a falling piece, and P pausing, freezing and resuming the game.
source "$(dirname "$0")/wayland-lib.sh"

start_sway
start_game
(( GAME_TITLE_HEIGHT > 0 )) || fail "the compositor drew no title bar"
region_is_picture 325 5 "$BITMAPS/157.png" || fail "the New Game button is not at view (325, 5)"
region_is_picture 325 60 "$BITMAPS/160.png" || fail "the Pause button is not at view (325, 60)"
cp "$SHOT" "$RUNTIME/first-frame.png"
board_moves || fail "no piece falls"

press -k p
wait_until 5000 paused_shown || fail "P did not pause the game"
board_frozen || fail "the board moves while paused"
press -k p
wait_until 5000 running_shown || fail "P again did not resume the game"
