#!/usr/bin/env bash
# A theme chosen from the menu with the keyboard recolours the panel at once, is written to the
# settings file, and is the look of the next run.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
region_is_picture 325 5 "$BITMAPS/157.png" || fail "the first run does not start in the Blue theme"

choose_front_color 1
wait_until 5000 eval 'shoot && region_is_picture 325 5 "$BITMAPS/134.png"' || fail "the panel did not turn Orange"
region_is_picture 325 60 "$BITMAPS/135.png" || fail "the Pause button did not turn Orange"
board_moves || fail "choosing a theme stopped the game"
wait_until 5000 grep -q '^FontColor=1' "$SETTINGS_FILE" || fail "FontColor=1 was not written to $SETTINGS_FILE"
note "settings file: $(tr '\n' ' ' < "$SETTINGS_FILE")"
close_game

start_game
region_is_picture 325 5 "$BITMAPS/134.png" || fail "the second run did not start in the Orange theme"
expected_number "$BITMAPS/133.png" 0 "$WORK/zero.png"
region_is_picture 312 115 "$WORK/zero.png" || fail "the second run's score is not in Orange digits"
close_game
