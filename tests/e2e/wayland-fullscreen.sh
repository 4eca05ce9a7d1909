#!/usr/bin/env bash
# On sway: F11 makes the compositor give the game the whole output, with the game drawn at the
# largest size that fits under the menu line, centred, black left and right; the game keeps running
# through the change and past the activation grace. F11, and then Escape, give the window back at
# its size, still running.
source "$(dirname "$0")/wayland-lib.sh"

start_sway
start_game
read -r output_w output_h < <(session swaymsg -t get_outputs | python3 -c '
import json, sys
r = json.load(sys.stdin)[0]["rect"]
print(r["width"], r["height"])')
windowed=$(window_info Klotzfall | cut -d' ' -f1-5)
note "windowed at $windowed on an output of $output_w x $output_h"

# Where the game is drawn in full screen, in output pixels: a square under the menu line.
view_h=$(( output_h - MENU_HEIGHT ))
side=$(( output_w < view_h ? output_w : view_h ))
game_x=$(( (output_w - side) / 2 ))
game_y=$(( MENU_HEIGHT + (view_h - side) / 2 ))
(( game_x > 0 )) || fail "the output leaves no room beside the game: $output_w x $output_h"
# The logical span START LENGTH of the game's 500, in output pixels from the game's corner.
scaled_start() { echo $(( $1 * side / 500 )); }
scaled_length() { echo $(( ($1 + $2) * side / 500 - $1 * side / 500 )); }
# scaled_is_picture X Y PICTURE: the picture's place in view coordinates, scaled to full screen
# and brought back to the picture's size, is close to the picture. A place one logical pixel off
# is several times as far from it as the scaling's own blur.
scaled_is_picture() {
  local size w h distance
  size=$(identify -format '%w %h' "$3")
  w=${size% *} h=${size#* }
  convert "$SHOT" -crop "$(scaled_length "$1" "$w")x$(scaled_length "$2" "$h")+$(( game_x + $(scaled_start "$1") ))+$(( game_y + $(scaled_start "$2") ))" \
    +repage -resize "${w}x${h}!" "$WORK/scaled.png"
  distance=$(compare -metric RMSE "$WORK/scaled.png" "$3" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p' || true)
  trace "scaled $(basename "$3") at ($1, $2): distance $distance"
  [ -n "$distance" ] && python3 -c 'import sys; sys.exit(float(sys.argv[1]) >= 0.1)' "$distance"
}
strip() { convert "$SHOT" -crop "$1x$view_h+$2+$MENU_HEIGHT" +repage -format '%k %[hex:p{0,0}]' info:; }
# Black from the output's edges up to the game, and the game's own edge columns are not black.
black_beside() {
  [ "$(strip "$game_x" 0)" = "1 000000" ] && [ "$(strip $(( output_w - game_x - side )) $(( game_x + side )))" = "1 000000" ] &&
    [ "$(strip 1 "$game_x")" != "1 000000" ] && [ "$(strip 1 $(( game_x + side - 1 )))" != "1 000000" ]
}
covers_output() { [ "$(window_info Klotzfall | cut -d' ' -f1-5)" = "0 0 $output_w $output_h 0" ]; }
scaled_board_signature() { convert "$SHOT" -crop "$(scaled_length 0 300)x${side}+${game_x}+${game_y}" +repage -format '%#' info:; }
scaled_board_moves() {
  local before
  shoot; before=$(scaled_board_signature)
  wait_until 5000 eval 'shoot && [ "$(scaled_board_signature)" != "$before" ]'
}
scaled_paused() { shoot && scaled_is_picture 0 100 "$BITMAPS/161.png"; }
scaled_running() { ! scaled_paused && scaled_board_moves; }
# A pause, if the change brings one, comes at the latest when the activation grace is over.
past_grace() { until_ms $(( $1 + $(screen_mode_grace_ms) + 300 )); }
screen_mode_grace_ms() {
  local ms
  ms=$(sed -n 's/.*kScreenModeGraceMs = \([0-9]*\);.*/\1/p' "$KLOTZFALL_SOURCE/control/ActivationRule.h")
  [ -n "$ms" ] || fail "no kScreenModeGraceMs in control/ActivationRule.h"
  echo "$ms"
}

board_moves || fail "no piece falls"
for leave in F11 Escape; do
  pressed=$(now_ms)
  press -k F11
  wait_until 10000 covers_output || fail "F11 did not give the game the output: $(window_info Klotzfall)"
  wait_until 5000 eval 'shoot && black_beside' || fail "the game is not drawn $side pixels wide at x $game_x with black beside it"
  scaled_is_picture 325 5 "$BITMAPS/157.png" || fail "the New Game button is not drawn scaled at its place"
  [ "$leave" = F11 ] && cp "$SHOT" "${KLOTZFALL_E2E_SHOT:-$RUNTIME/fullscreen.png}"
  past_grace "$pressed"
  window_focused Klotzfall || fail "the game lost the keys in full screen"
  scaled_running || fail "the game stopped in full screen"
  if [ "$leave" = F11 ]; then
    # The pause picture is found at its scaled place when it is there.
    press -k p
    wait_until 5000 scaled_paused || fail "P in full screen showed no pause picture"
    press -k p
    wait_until 5000 scaled_running || fail "P again did not resume the game in full screen"
  fi

  pressed=$(now_ms)
  press -k "$leave"
  wait_until 10000 eval '[ "$(window_info Klotzfall | cut -d" " -f1-5)" = "$windowed" ]' ||
    fail "$leave gave the window back at $(window_info Klotzfall), not $windowed"
  wait_until 5000 eval 'shoot && region_is_picture 325 5 "$BITMAPS/157.png"' || fail "the game is not drawn at its size after $leave"
  past_grace "$pressed"
  running_shown || fail "the game stopped after $leave left full screen"
  note "full screen and back with $leave, still running"
done
