#!/usr/bin/env bash
# The game on a dense screen, QT_SCALE_FACTOR given as the argument (2 or 1.5): the view is 500
# logical pixels drawn in device pixels, with the pictures at twice their size at 2 and smoothly
# scaled from them at 1.5, and the mouse regions stay at their logical places. With "zoom" after
# it, the screen is at ratio 1 and the stored size (Zoom, 100 times the factor) does the scaling.
source "$(dirname "$0")/lib.sh"

SCALE=${1:?scale factor}
HOW=${2:-qt}
BIG="$BITMAPS"
# The one mapping of the game: an edge at logical e lies at device floor(e * scale).
dev() { awk -v e="$1" -v s="$SCALE" 'BEGIN { print int(e * s) }'; }
XVFB_SCREEN=2048x1536x24
VIEW_DEVICE=$(dev 500)

# Regions here are in device pixels of the view, the area below the menu line.
device_crop() { convert "$SHOT" -crop "${3}x${4}+${1}+$(( $2 + MENU_HEIGHT ))" +repage "$5"; }
device_signature() { convert "$SHOT" -crop "${3}x${4}+${1}+$(( $2 + MENU_HEIGHT ))" +repage -format '%#' info:; }
# The root-mean-square difference of two images of one size, 0 to 1.
rmse() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'; }
# A rectangle of logical pixels as device "x y w h".
device_rect() {
  local x y
  x=$(dev "$1"); y=$(dev "$2")
  echo "$x $y $(( $(dev $(( $1 + $3 ))) - x )) $(( $(dev $(( $2 + $4 ))) - y ))"
}

start_xvfb
if [ "$HOW" = zoom ]; then
  mkdir -p "$(dirname "$SETTINGS_FILE")"
  printf '[General]\nZoom=%s\n' "$(awk -v s="$SCALE" 'BEGIN { print s * 100 }')" >"$SETTINGS_FILE"
  start_game
else
  start_game QT_SCALE_FACTOR="$SCALE"
fi
# The bottom of the well while the first piece is still near the top: what an empty well shows.
bottom() { device_signature "$(dev 20)" "$(dev 380)" "$(dev 260)" "$(dev 100)"; }
shoot; empty_bottom=$(bottom)

width=$(window_field "$GAME_WINDOW" Width)
[ "$width" = "$VIEW_DEVICE" ] || fail "the window is $width device pixels wide, not $VIEW_DEVICE"
[ "$MENU_HEIGHT" -ge 12 ] && [ "$MENU_HEIGHT" -le 80 ] || fail "a menu line of $MENU_HEIGHT device pixels"
note "scale $SCALE ($HOW): window $width x $(( VIEW_DEVICE + MENU_HEIGHT )), menu line $MENU_HEIGHT, view $VIEW_DEVICE x $VIEW_DEVICE"

board_device_moves() {
  local before
  shoot; before=$(device_signature 0 0 "$(dev 300)" "$VIEW_DEVICE")
  wait_until 5000 eval 'shoot && [ "$(device_signature 0 0 "$(dev 300)" "$VIEW_DEVICE")" != "$before" ]'
}
board_device_moves || fail "no piece falls"

read -r nx ny nw nh < <(device_rect 325 5 150 50)
read -r sx sy sw sh < <(device_rect 312 115 175 25)
shoot
device_crop "$nx" "$ny" "$nw" "$nh" "$WORK/new.png"
device_crop "$sx" "$sy" "$sw" "$sh" "$WORK/score.png"
if [ "$SCALE" = 2 ]; then
  # Pixel for pixel the 2x pictures at the doubled places: the button, and a digit of the score.
  [ "$(compare -metric AE "$WORK/new.png" "$BIG/157@2x.png" null: 2>&1 || true)" = 0 ] ||
    fail "the NEW button is not the 2x picture at device ($nx, $ny)"
  convert "$BIG/159@2x.png" -crop 50x50+0+0 +repage "$WORK/zero2x.png"
  device_crop "$sx" "$sy" 50 50 "$WORK/digit.png"
  [ "$(compare -metric AE "$WORK/digit.png" "$WORK/zero2x.png" null: 2>&1 || true)" = 0 ] ||
    fail "the score's first digit is not the 2x digit 0 at device ($sx, $sy)"
else
  # No blocky doubled pixels: far from the 1x pictures blown up, near the 2x ones scaled down.
  convert "$BITMAPS/157.png" -filter point -resize "${nw}x${nh}!" "$WORK/new-blocky.png"
  convert "$BIG/157@2x.png" -resize "${nw}x${nh}!" "$WORK/new-smooth.png"
  expected_number "$BITMAPS/159.png" 0 "$WORK/zero1x.png"
  convert "$WORK/zero1x.png" -filter point -resize "${sw}x${sh}!" "$WORK/score-blocky.png"
  # The 2x digit strip cut as expected_number cuts the 1x one.
  digits=()
  for i in 0 1 2 3 4 5 6; do digits+=("$WORK/zero2x-$i.png"); convert "$BIG/159@2x.png" -crop 50x50+0+0 +repage "$WORK/zero2x-$i.png"; done
  convert "${digits[@]}" +append -resize "${sw}x${sh}!" "$WORK/score-smooth.png"
  for what in new score; do
    blocky=$(rmse "$WORK/$what.png" "$WORK/$what-blocky.png")
    smooth=$(rmse "$WORK/$what.png" "$WORK/$what-smooth.png")
    note "$what: $blocky from the 1x picture blown up, $smooth from the 2x picture scaled down"
    awk -v b="$blocky" -v s="$smooth" 'BEGIN { exit !(s < 0.06 && b > 2 * s) }' ||
      fail "the $what region does not look drawn from the 2x picture"
  done
fi

# Pieces dropped at the spawn column rest at the bottom until a new game empties the well.
for _ in 1 2 3; do press space; sleep 0.2; done
wait_until 3000 eval 'shoot && [ "$(bottom)" != "$empty_bottom" ]' || fail "the dropped pieces did not land"
# click X Y: a press at device (X, Y) of the view.
click() { xdotool mousemove "$1" $(( $2 + MENU_HEIGHT )) click 1; }
if [ "$SCALE" = 2 ]; then
  [ "$HOW" = zoom ] && convert "$SHOT" "${KLOTZFALL_E2E_SHOT:-$WORK/zoom200.png}"
  click 800 60
  wait_until 3000 eval 'shoot && [ "$(bottom)" = "$empty_bottom" ]' || fail "a click at logical (400, 30) did not press NEW"
else
  # edge OUT_X OUT_Y IN_X IN_Y: a press just outside NEW leaves the dropped pieces, one just inside
  # starts a new game. The region is logical 326..474 x 6..54, device 489..711 x 9..81 at 1.5.
  edge() {
    click "$1" "$2"
    sleep 0.3
    shoot
    [ "$(bottom)" != "$empty_bottom" ] || fail "a click at device ($1, $2), just outside NEW, started a new game"
    click "$3" "$4"
    wait_until 3000 eval 'shoot && [ "$(bottom)" = "$empty_bottom" ]' ||
      fail "a click at device ($3, $4), just inside NEW, did not press it"
  }
  edge 488 45 489 45
  if [ "$HOW" = zoom ]; then
    # Every edge of the button: right, top and bottom as well.
    for e in "712 45 711 45" "600 8 600 9" "600 82 600 81"; do
      for _ in 1 2 3; do press space; sleep 0.2; done
      wait_until 3000 eval 'shoot && [ "$(bottom)" != "$empty_bottom" ]' || fail "the dropped pieces did not land"
      # shellcheck disable=SC2086
      edge $e
    done
  fi
fi
board_device_moves || fail "the new game does not run"

close_game
note "closed with exit status 0"
