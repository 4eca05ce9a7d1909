#!/usr/bin/env bash
# On sway: a menu opened with Alt and its letter and closed with one Escape gives the keys back to
# the game at once: Right moves the piece. Five Rights and a drop land it in the right half of the
# well, which only a piece that moved can reach: it appears in the left half.
source "$(dirname "$0")/wayland-lib.sh"

start_sway
start_game
board_moves || fail "no piece falls"
shoot
region 0 400 300 100 "$WORK/empty.png"
empty=$(region_signature 0 400 300 100)
for menu in f h; do
  if [ "$menu" = f ]; then menu_open=file_menu_open; else menu_open=help_menu_open; fi
  press -M alt -k "$menu" -m alt
  wait_until 5000 "$menu_open" || fail "Alt+$menu opened no menu"
  press -k Escape
  wait_until 5000 eval "! $menu_open" || fail "Escape did not close the menu of Alt+$menu"
  press -k Right -k Right -k Right -k Right -k Right -k space
  wait_until 5000 eval 'shoot && [ "$(region_signature 0 400 300 100)" != "$empty" ]' ||
    fail "after Alt+$menu and Escape, the piece did not drop: the keys stayed with the menu bar"
  region 0 400 300 100 "$WORK/landed-$menu.png"
  left=$(changed_left "$WORK/empty.png" "$WORK/landed-$menu.png")
  note "after Alt+$menu and Escape the piece landed from x = $left"
  [ -n "$left" ] && (( left >= 150 )) || fail "after Alt+$menu and Escape, Right did not move the piece"
  press -k n
  wait_until 5000 eval 'shoot && [ "$(region_signature 0 400 300 100)" = "$empty" ]' || fail "N started no new game"
done
