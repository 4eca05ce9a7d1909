#!/usr/bin/env bash
# File, Exit ends a running game at once, with exit status 0 and no question; so does its key
# Ctrl+Q, given as the argument "ctrl+q".
source "$(dirname "$0")/lib.sh"
how=${1:-menu}

start_xvfb
start_game
board_moves || fail "no piece falls"
if [ "$how" = menu ]; then
  press alt+f
  game_windows_shown 2 || fail "the File menu did not open"
  # Exit is the last item: Up from the first wraps to it.
  press Up Return
else
  press "$how"
fi
wait_for_exit
[ -z "$(xdotool search --onlyvisible --name . 2>/dev/null)" ] || fail "a window is still open after Exit"
