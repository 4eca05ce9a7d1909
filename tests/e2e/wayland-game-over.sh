#!/usr/bin/env bash
# On sway: drops at the spawn column fill the well; the game-over box opens with a title bar and
# the game stops behind it; closing it in the way given hands over to a new game that runs on an
# empty well, unpaused, and stays so. A game of 0 points enters no table: none follows the box.
#   wayland-game-over.sh return | space | escape | close_box
# A click on OK is not among them: the headless seat has no pointer (its only devices are the
# virtual keyboards), so Qt binds no wl_pointer and sway's "seat cursor press" reaches no client.
source "$(dirname "$0")/wayland-lib.sh"

how=${1:-return}
grace_ms=$(hand_back_grace_ms)
start_sway
start_game
shoot
empty_bottom=$(region_signature 20 380 260 100)
# Under heavy load the start-up has been seen to leave the game paused on sway (an activation
# change after the first); e2e_sway_play checks the start, this test the box, so resume here.
wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
if paused_shown; then note "the game started paused: P"; press -k p; fi

play_to_game_over
wait_until 5000 window_focused "Game Over." || fail "the game-over box did not take the keys"

case "$how" in
  return) press -k Return ;;
  space) press -k space ;;
  escape) press -k Escape ;;
  # What the compositor does for its close box and its close binding.
  close_box) sway_do '[title="^Game Over\.$"]' kill ;;
  *) fail "unknown way of closing: $how" ;;
esac
wait_until 5000 window_gone "Game Over." || fail "$how did not close the game-over box"
closed_at=$(now_ms)
paused_shown && { cp "$SHOT" "$RUNTIME/after-close.png"; fail "the new game is paused after $how closed the box"; }
wait_until 5000 eval 'shoot && [ "$(region_signature 20 380 260 100)" = "$empty_bottom" ]' ||
  { cp "$SHOT" "$RUNTIME/after-close.png"; fail "the new game did not start on an empty well"; }
# A piece falls by itself within a second, and no pause picture comes, not even once the
# compositor has handed the keys back to the main window, or the game's grace for that is over.
board_moves 1000 || fail "no piece fell within a second of closing the box"
wait_until 5000 window_focused Klotzfall || fail "the keys did not come back to the game"
window_gone Scores || fail "a table of the best ten followed the box of a game of 0 points"
until_ms $(( closed_at + grace_ms + 500 ))
paused_shown && fail "the new game is paused"
board_moves || fail "the new game stopped"
