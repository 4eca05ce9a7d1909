#!/usr/bin/env bash
# A menu opened with Alt and its letter, or with F10, and closed with one Escape gives the keys back
# to the game at once: Right moves the piece. Five Rights and a drop land it in the right half of the well, which
# only a piece that moved can reach: it appears in the left half.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
board_moves || fail "no piece falls"
shoot
crop 0 400 300 100 "$WORK/empty.png"
empty=$(region_signature 0 400 300 100)
for opener in alt+f alt+h F10; do
  press "$opener"
  game_windows_shown 2 || fail "$opener opened no menu"
  press Escape
  game_windows_shown 1 || fail "Escape did not close the menu of $opener"
  press Right Right Right Right Right space
  wait_until 5000 eval 'shoot && [ "$(region_signature 0 400 300 100)" != "$empty" ]' ||
    fail "after $opener and Escape, the piece did not drop: the keys stayed with the menu bar"
  crop 0 400 300 100 "$WORK/landed-$opener.png"
  left=$(changed_left "$WORK/empty.png" "$WORK/landed-$opener.png")
  note "after $opener and Escape the piece landed from x = $left"
  [ -n "$left" ] && (( left >= 150 )) || fail "after $opener and Escape, Right did not move the piece"
  # A new game empties the well for the next menu.
  press n
  wait_until 5000 eval 'shoot && [ "$(region_signature 0 400 300 100)" = "$empty" ]' || fail "N started no new game"
done
close_game
