#!/usr/bin/env bash
# On sway: drops at the spawn column fill the well; the game-over box opens with a title bar and
# the game stops behind it; closing it in the way given hands over to a new game that runs on an
# empty well, unpaused, and stays so.
#   wayland-game-over.sh return | space | escape | close_box
# A click on OK is not among them: the headless seat has no pointer (its only devices are the
# virtual keyboards), so Qt binds no wl_pointer and sway's "seat cursor press" reaches no client.
source "$(dirname "$0")/wayland-lib.sh"

how=${1:-return}
start_sway
start_game
shoot
empty_bottom=$(region_signature 20 380 260 100)
# Under heavy load the start-up has been seen to leave the game paused on sway (an activation
# change after the first); e2e_sway_play checks the start, this test the box, so resume here.
wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
if paused_shown; then note "the game started paused: P"; press -k p; fi

# Space on the box's OK would close it, so the next drop waits until this one has settled: a new
# piece appears at the top of the well and falls there (the game goes on), or the box is there. A
# game that is over stands still; the box, over the middle of the board, is not in the top rows.
box_or_falling() { window_shown "Game Over." || board_moves 1000 "$TOP_OF_WELL"; }
fill_the_well() {
  local before
  for _ in $(seq 60); do
    shoot
    before=$(region_signature 0 0 300 "$TOP_OF_WELL")
    trace "drop"
    press -k space
    wait_until 5000 eval 'window_shown "Game Over." || board_differs_from "$before" "$TOP_OF_WELL"' || fail "Space did not drop the piece"
    wait_until 10000 box_or_falling || fail "the game stood still but no game-over box appeared"
    window_shown "Game Over." && return 0
  done
  return 1
}
# A piece that lands by itself can still end the game just as a paced Space is sent: that Space
# then closes the box at once, which is no fault of the game. The next game over is played to.
for attempt in 1 2 3; do
  fill_the_well || fail "the well did not fill up"
  cp "$SHOT" "$RUNTIME/box-open.png"
  trace "box open, attempt $attempt"
  read -r _ _ box_width box_height box_title _ < <(window_info "Game Over.")
  note "game-over box $box_width x $box_height, title bar $box_title"
  (( box_title > 0 )) || fail "the game-over box has no title bar"
  if wait_until 4000 board_frozen && window_shown "Game Over."; then break; fi
  window_shown "Game Over." && fail "the game went on behind the game-over box"
  (( attempt < 3 )) || fail "a Space of the drops closed the game-over box three times"
  note "a Space of the drops reached the game-over box and closed it; playing to the next game over"
done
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
paused_shown && { cp "$SHOT" "$RUNTIME/after-close.png"; fail "the new game is paused after $how closed the box"; }
wait_until 5000 eval 'shoot && [ "$(region_signature 20 380 260 100)" = "$empty_bottom" ]' ||
  { cp "$SHOT" "$RUNTIME/after-close.png"; fail "the new game did not start on an empty well"; }
# A piece falls by itself within a second, and no pause picture comes, not even once the
# compositor has handed the keys back to the main window.
board_moves 1000 || fail "no piece fell within a second of closing the box"
wait_until 5000 window_focused Klotzfall || fail "the keys did not come back to the game"
sleep 0.5
paused_shown && fail "the new game is paused"
board_moves || fail "the new game stopped"
