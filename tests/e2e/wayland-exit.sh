#!/usr/bin/env bash
# On sway the game ends at once with exit status 0, by File, Exit or by the compositor's close
# (sway's kill, which is what its close binding and a click on a close box send).
#   wayland-exit.sh menu | compositor_close
source "$(dirname "$0")/wayland-lib.sh"

how=${1:-menu}
start_sway
start_game
board_moves || fail "no piece falls"
case "$how" in
  menu)
    press -M alt -k f -m alt
    wait_until 5000 file_menu_open || fail "the File menu did not open"
    # Exit is the last item: Up from the first wraps to it.
    press -k Up -k Return
    ;;
  compositor_close) sway_do '[title="^Klotzfall$"]' kill ;;
  *) fail "unknown way of ending: $how" ;;
esac
wait_for_exit
window_gone Klotzfall || fail "a window is still open after the game ended"
