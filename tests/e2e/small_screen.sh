#!/usr/bin/env bash
# A screen too small for the game as designed: the window takes the fitted size (75 % on
# 640 x 480, 40 % on 320 x 240) and draws there every element that 100 % draws: each line of the
# grid one device pixel thin at the place its edge maps to, the next-piece frame's light border
# and the score's digits. The screenshot is kept as KLOTZFALL_E2E_SHOT when that names a file.
#   small_screen.sh WIDTHxHEIGHT ZOOM
source "$(dirname "$0")/lib.sh"

SCREEN=${1:?screen size}
ZOOM=${2:?fitted size in percent}
XVFB_SCREEN=${SCREEN}x24
# The one mapping of the game: an edge at logical e lies at device floor(e * zoom / 100).
dev() { echo $(( $1 * ZOOM / 100 )); }
VIEW_DEVICE=$(dev 500)
GRID="#A4612B"

# Regions here are in device pixels of the view: X Y W H.
device_region() { convert "$SHOT" -crop "${3}x${4}+$(( $1 + VIEW_X ))+$(( $2 + VIEW_Y + MENU_HEIGHT ))" +repage "${@:5}"; }
colours_of() { device_region "$@" -unique-colors -depth 8 txt:- | tail -n +2 | awk '{ print $3 }' | sort -u | tr '\n' ' '; }
# The lightness (0 to 255) of the lightest pixel of a region.
lightest() { device_region "$@" -colorspace gray -format '%[fx:int(255 * maxima)]' info:; }

start_xvfb
start_game
width=$(window_field "$GAME_WINDOW" Width)
[ "$width" = "$VIEW_DEVICE" ] || fail "the window is $width pixels wide, not the fitted $ZOOM % ($VIEW_DEVICE)"
shoot
cp "$SHOT" "${KLOTZFALL_E2E_SHOT:-$WORK/small-screen.png}"
note "screen $SCREEN: window $width x $(( VIEW_DEVICE + MENU_HEIGHT )), view at $ZOOM %"

# The lower well, empty while the first piece is near the top: every inner column line but the one
# along the right wall, whose tiles cover it, and every row line there.
top=$(dev 300) bottom=$(dev 470)
for column in $(seq 13); do
  x=$(dev $(( column * 20 )))
  [ "$(colours_of "$x" "$top" 1 $(( bottom - top )))" = "$GRID " ] ||
    fail "column line $column at device x $x is not the grid: $(colours_of "$x" "$top" 1 $(( bottom - top )))"
  [ "$(colours_of $(( x + 1 )) "$top" 1 $(( bottom - top )))" != "$GRID " ] ||
    fail "column line $column is more than one device pixel thin"
done
left=$(dev 40) right=$(dev 260)
for row in $(seq 15 23); do
  y=$(dev $(( row * 20 )))
  [ "$(colours_of "$left" "$y" $(( right - left )) 1)" = "$GRID " ] ||
    fail "row line $row at device y $y is not the grid: $(colours_of "$left" "$y" $(( right - left )) 1)"
done

# The frame's light border, four logical pixels across at the middle of each side: 155 to 190
# light at 100 %, the thinnest (the bottom, two logical pixels) 87 at 75 % and 65 at 40 %, where
# the frame's dark inside is below 20; the seven digits of the score, each with a light stroke.
band() { local w=$(( $(dev $(( $1 + $3 ))) - $(dev "$1") )) h=$(( $(dev $(( $2 + $4 ))) - $(dev "$2") )); echo "$(dev "$1") $(dev "$2") $(( w > 0 ? w : 1 )) $(( h > 0 ? h : 1 ))"; }
for side in "405 255 4 1" "491 255 4 1" "450 220 1 4" "450 286 1 4"; do
  # shellcheck disable=SC2046,SC2086
  light=$(lightest $(band $side))
  (( light > 50 )) || fail "the frame's border at logical ($side) is missing: lightness $light"
done
for digit in $(seq 0 6); do
  # shellcheck disable=SC2046
  light=$(lightest $(band $(( 312 + digit * 25 )) 115 25 25))
  (( light > 150 )) || fail "digit $digit of the score shows no stroke: lightness $light"
done
close_game
