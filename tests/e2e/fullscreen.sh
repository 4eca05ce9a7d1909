#!/usr/bin/env bash
# Options > Full Screen: F11 fills the screen with the game drawn at the largest size that fits
# under the menu line, centred on black, and the game keeps running through the window manager's
# activation changes; F11 gives the window back at its size and place, and Escape leaves as well.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
read -r screen_w screen_h < <(xwininfo -root | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd ' ')
geometry() {
  echo "$(window_field "$GAME_WINDOW" 'Absolute upper-left X') $(window_field "$GAME_WINDOW" 'Absolute upper-left Y')" \
    "$(window_field "$GAME_WINDOW" Width) $(window_field "$GAME_WINDOW" Height)"
}
windowed=$(geometry)
note "windowed at $windowed on a screen of $screen_w x $screen_h"
# The well's middle wherever the game is drawn: the screen's middle column, left half.
screen_signature() { convert "$SHOT" -crop "$(( screen_w / 4 ))x$(( screen_h / 2 ))+$(( screen_w / 4 ))+$(( screen_h / 4 ))" +repage -format '%#' info:; }
screen_moves() {
  local before
  shoot; before=$(screen_signature)
  wait_until 5000 eval 'shoot && [ "$(screen_signature)" != "$before" ]'
}
is_full_screen() { read -r x y w h < <(geometry); [ "$x $y $w $h" = "0 0 $screen_w $screen_h" ]; }
pixel() { convert "$SHOT" -format "%[hex:p{$1,$2}]" info:; }

for leave in F11 Escape; do
  press F11
  wait_until 10000 is_full_screen || fail "F11 did not fill the screen: $(geometry)"
  # The view under the menu line is wider than high here: black left and right of the game.
  wait_until 5000 eval 'shoot && [ "$(pixel 2 $(( screen_h / 2 )))" = 000000 ] && [ "$(pixel $(( screen_w - 3 )) $(( screen_h / 2 )))" = 000000 ]' ||
    fail "no black beside the game in full screen"
  screen_moves || fail "the piece stopped in full screen"
  [ "$leave" = F11 ] && convert "$SHOT" "${KLOTZFALL_E2E_SHOT:-$WORK/fullscreen.png}"
  press "$leave"
  wait_until 10000 eval '[ "$(geometry)" = "$windowed" ]' || fail "$leave gave the window back at $(geometry), not $windowed"
  locate_view
  board_moves || fail "the piece stopped after $leave left full screen"
  note "full screen and back with $leave, still running"
done

close_game
note "closed with exit status 0"
