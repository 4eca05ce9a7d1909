#!/usr/bin/env bash
# Drops at the spawn column fill the well: the game-over box names 0 points; closing it in the way
# given hands over to a new game that runs on an empty well, unpaused, and stays so. A game of 0
# points enters no table of the best ten, so none follows the box.
#   game_over.sh return | space | escape | click | close_box
source "$(dirname "$0")/lib.sh"

how=${1:-return}
grace_ms=$(hand_back_grace_ms)
start_xvfb
start_game
shoot
empty_bottom=$(region_signature 20 380 260 100)
play_to_game_over
box=$BOX
if [ "$DESKTOP" = openbox ]; then
  (( BOX_TITLE >= 10 )) || fail "the game-over box has no title bar"
  read -r _ _ box_decorations _ < <(xprop -id "$box" -notype _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
  (( (box_decorations & 0x60) == 0 )) || fail "the game-over box asks for minimize or maximize buttons"
fi

give_keys_to_box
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
closed_at=$(now_ms)
wait_until 5000 eval 'shoot && [ "$(region_signature 20 380 260 100)" = "$empty_bottom" ]' ||
  fail "the new game did not start on an empty well"
# A piece falls by itself within a second, and no pause picture comes, not even once the window
# manager has handed the activation back, or the game's grace for that is over.
shoot; before=$(region_signature 0 0 300 500)
wait_until 1000 board_differs_from "$before" || fail "no piece fell within a second of closing the box"
! scores_open || fail "a table of the best ten followed the box of a game of 0 points"
until_ms $(( closed_at + grace_ms + 500 ))
shoot
region_is_picture 0 100 "$BITMAPS/161.png" && fail "the new game is paused"
board_moves || fail "the new game stopped"
close_game
