#!/usr/bin/env bash
# The real game in a real X server: the window's place and size, the drawing, a falling piece,
# pause and resume, drops with the score kept, and closing with exit status 0.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
# The bottom of the well while the first piece is still near the top: what an empty well shows.
# Taken later, a slow run could find that piece passing through.
shoot
empty_bottom=$(region_signature 20 380 260 100)

[ "$(xdotool getwindowname "$GAME_WINDOW")" = "Klotzfall" ] || fail "the title is not Klotzfall"
# The whole window, frame included, at the top-left corner; under a window manager the title bar
# is on the screen above the client area.
read -r frame_x frame_y _ title_height < <(frame_origin "$GAME_WINDOW")
[ "$frame_x" = 0 ] && [ "$frame_y" = 0 ] || fail "the window's frame is at ($frame_x, $frame_y), not (0, 0)"
if [ "$DESKTOP" = openbox ]; then has_title_bar "$GAME_WINDOW" || fail "no title bar above the window"; fi
note "frame at (0, 0), title bar $title_height pixels"
[ "$(window_field "$GAME_WINDOW" Width)" = 500 ] || fail "the window is not 500 pixels wide"
[ "$MENU_HEIGHT" -ge 12 ] && [ "$MENU_HEIGHT" -le 40 ] || fail "a menu line of $MENU_HEIGHT pixels"
note "window 500 x $(( 500 + MENU_HEIGHT )) at (0, 0): menu line $MENU_HEIGHT, view 500 x 500"

# What a window manager goes by: minimum and maximum size are the window's size, and neither the
# functions nor the decorations offer maximizing (Motif bit 0x10 and 0x40).
hints=$(xprop -id "$GAME_WINDOW" WM_NORMAL_HINTS)
size="500 by $(( 500 + MENU_HEIGHT ))"
grep -q "minimum size: $size" <<<"$hints" || fail "the minimum size is not $size"
grep -q "maximum size: $size" <<<"$hints" || fail "the maximum size is not $size"
read -r _ functions decorations _ < <(xprop -id "$GAME_WINDOW" -notype _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
(( (functions & 0x10) == 0 && (decorations & 0x40) == 0 )) || fail "the window offers a maximize box"
(( (functions & 0x20) != 0 && (functions & 0x08) != 0 )) || fail "the window offers no close or minimize"

# The view starts right below the menu line: its pictures sit at their exact places.
shoot
region_is_picture 325 5 "$BITMAPS/157.png" || fail "the New Game button is not at view (325, 5)"
region_is_picture 325 60 "$BITMAPS/160.png" || fail "the Pause button is not at view (325, 60)"
[ "$(region_colours 0 0 300 500)" -gt 20 ] || fail "the board is blank"
[ "$(region_colours 300 0 200 500)" -gt 20 ] || fail "the panel is blank"

board_moves || fail "no piece falls"

# P with a modifier held is no pause key.
press shift+p alt+p ctrl+p
sleep 0.3
shoot
region_is_picture 0 100 "$BITMAPS/161.png" && fail "P with a modifier paused the game"
board_moves || fail "the game stopped after P with modifiers"

press p
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$BITMAPS/161.png"' || fail "P shows no pause overlay"
board_frozen || fail "the board moves while paused"
press p
board_moves || fail "P again does not resume the game"
shoot
region_is_picture 0 100 "$BITMAPS/161.png" && fail "the pause overlay stays after resuming"

# Drops at the spawn column fill no row: the pieces land and the score stays 0.
for _ in 1 2 3; do press space; sleep 0.2; done
wait_until 3000 eval 'shoot && [ "$(region_signature 20 380 260 100)" != "$empty_bottom" ]' ||
  fail "the dropped pieces did not land at the bottom"
expected_number "$BITMAPS/159.png" 0 "$WORK/zero.png"
region_is_picture 312 115 "$WORK/zero.png" || fail "the score digits do not show 0000000"
region_is_picture 312 190 "$WORK/zero.png" || fail "the best-score digits do not show 0000000"
board_moves || fail "the game stopped after the drops"

# N starts a new game on an empty well; with Shift or Alt held it does nothing.
press shift+n alt+n
sleep 0.3
shoot
[ "$(region_signature 20 380 260 100)" != "$empty_bottom" ] || fail "N with a modifier started a new game"
# An Alt press and release on its own hands the keys to the menu bar; Escape gives them back.
press Escape
press n
wait_until 5000 eval 'shoot && [ "$(region_signature 20 380 260 100)" = "$empty_bottom" ]' ||
  fail "N did not start a new game on an empty well"
board_moves || fail "the new game does not run"

close_game
note "closed with exit status 0"
