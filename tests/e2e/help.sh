#!/usr/bin/env bash
# The first activation leaves the game running; F1 opens the help window, which takes the
# activation and so pauses the game; coming back keeps it paused until P.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
board_moves || fail "the first activation paused the game"

press F1
wait_until 5000 eval '[ -n "$(xdotool search --onlyvisible --name "^Klotzfall Help$" 2>/dev/null)" ]' ||
  fail "F1 opened no help window"
help_window=$(xdotool search --onlyvisible --name '^Klotzfall Help$' | head -n1)
# Beside the game, with a title bar of its own under a window manager.
read -r help_x help_y _ _ < <(frame_origin "$help_window")
note "help window's frame at ($help_x, $help_y)"
[ "$help_x" -ge 500 ] || fail "the help window is not beside the game"
if [ "$DESKTOP" = openbox ]; then has_title_bar "$help_window" || fail "the help window has no title bar"; fi
wait_until 5000 eval 'shoot && region_is_picture 0 100 "$BITMAPS/161.png"' || fail "opening help did not pause the game"
wait_until 4000 board_frozen || fail "the board moves behind the help window"

"$KLOTZFALL_XCLOSE" "$help_window"
wait_until 5000 eval '[ -z "$(xdotool search --onlyvisible --name "^Klotzfall Help$" 2>/dev/null)" ]' ||
  fail "the help window did not close"
focus_window "$GAME_WINDOW"
sleep 0.3
board_frozen || fail "the game resumed without P"
press p
board_moves || fail "P did not resume the game"
close_game
