#!/usr/bin/env bash
# Drops at the spawn column fill the well: the game-over box names 0 points; closing it in the way
# given hands over to a new game that runs on an empty well, unpaused, and stays so.
#   game_over.sh return | space | escape | click | close_box
source "$(dirname "$0")/lib.sh"

how=${1:-return}
start_xvfb
start_game
shoot
empty_bottom=$(region_signature 20 380 260 100)

box_window() { xdotool search --onlyvisible --name '^Game Over\.$' 2>/dev/null | head -n1; }
box_open() { [ -n "$(box_window)" ]; }
# Qt hands a key to the window that has its focus, whichever window X names: a Space that reaches
# the game once the box is up presses the box's OK. So each drop waits until the one before has
# been taken and the game goes on (a new piece appears at the top of the well and falls there), or
# the box is there.
box_or_falling() { box_open || board_moves 1000 "$TOP_OF_WELL"; }
fill_the_well() {
  local before
  for _ in $(seq 60); do
    box_open && return 0
    shoot; before=$(region_signature 0 0 300 "$TOP_OF_WELL")
    trace "drop"
    xdotool key --window "$GAME_WINDOW" space
    wait_until 5000 eval 'box_open || board_differs_from "$before" "$TOP_OF_WELL"' || fail "Space did not drop the piece"
    wait_until 10000 box_or_falling || fail "the game stood still but no game-over box appeared"
  done
  wait_until 5000 box_open
}
# While the box is open the game is stopped: the well above the box, where new pieces would
# appear and fall, settles and stays. (The box itself, drawn over the board, is left out: it may
# still be painting.) The ended game's last board may come with a paint once the box is up.
#
# A piece that lands by itself can still end the game just as a paced Space is sent: that Space
# then closes the box at once, which is no fault of the game. The next game over is played to.
for attempt in 1 2 3; do
  fill_the_well || fail "the well filled up but no game-over box appeared"
  box=$(box_window)
  read -r box_x box_y _ box_title < <(frame_origin "$box")
  trace "box open, attempt $attempt"
  note "game-over box $(window_field "$box" Width) x $(window_field "$box" Height), frame at ($box_x, $box_y)"
  above_box=$(( box_y - VIEW_Y - MENU_HEIGHT ))
  (( above_box > 60 )) || above_box=60
  if wait_until 4000 board_frozen "$above_box" && box_open; then break; fi
  trace "frozen check failed: box $(box_open && echo open || echo gone)"
  box_open && fail "the game went on behind the game-over box"
  (( attempt < 3 )) || fail "a Space of the drops closed the game-over box three times"
  note "a Space of the drops reached the game-over box and closed it; playing to the next game over"
done
if [ "$DESKTOP" = openbox ]; then
  (( box_title >= 10 )) || fail "the game-over box has no title bar"
  read -r _ _ box_decorations _ < <(xprop -id "$box" -notype _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
  (( (box_decorations & 0x60) == 0 )) || fail "the game-over box asks for minimize or maximize buttons"
fi

wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ]' || focus_window "$box"
case "$how" in
  return) press Return ;;
  space) press space ;;
  escape) press Escape ;;
  click)
    # The OK button's centre: dialog units (92, 74) of the box's 186 x 95.
    xdotool mousemove --window "$box" $(( $(window_field "$box" Width) * 92 / 186 )) $(( $(window_field "$box" Height) * 74 / 95 )) click 1
    ;;
  close_box) "$KLOTZFALL_XCLOSE" "$box" ;;
  *) fail "unknown way of closing: $how" ;;
esac
wait_until 5000 eval '! box_open' || fail "$how did not close the game-over box"
wait_until 5000 eval 'shoot && [ "$(region_signature 20 380 260 100)" = "$empty_bottom" ]' ||
  fail "the new game did not start on an empty well"
# A piece falls by itself within a second, and no pause picture comes, not even once the window
# manager has handed the activation back.
shoot; before=$(region_signature 0 0 300 500)
wait_until 1000 board_differs_from "$before" || fail "no piece fell within a second of closing the box"
sleep 0.5
shoot
region_is_picture 0 100 "$BITMAPS/161.png" && fail "the new game is paused"
board_moves || fail "the new game stopped"
close_game
