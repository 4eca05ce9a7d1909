#!/usr/bin/env bash
# The pictures with words in the language the game picks from the system's: with LANGUAGE=de the
# panel shows the German NEW button, Best caption, NEXT caption and banner, and the pause picture
# the German word, pixel for pixel the files of resources/bitmaps/de/; with no language set, the
# English pictures. The argument is the language code, or "none"; a second argument 2 runs the
# game at QT_SCALE_FACTOR=2 and looks for the @2x files at the doubled places.
source "$(dirname "$0")/lib.sh"

CODE=${1:?language code or none}
SCALE=${2:-1}
scaling=()
suffix=""
if [ "$SCALE" = 2 ]; then
  XVFB_SCREEN=2048x1536x24
  VIEW_DEVICE=1000
  scaling=(QT_SCALE_FACTOR=2)
  suffix="@2x"
fi
if [ "$CODE" = none ]; then
  folder="$BITMAPS"
  language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C)
else
  folder="$BITMAPS/$CODE"
  [ -d "$folder" ] || fail "no pictures for $CODE in $folder"
  language=(LANGUAGE="$CODE")
fi

start_xvfb
start_game "${language[@]}" "${scaling[@]}"
if [ -n "${KLOTZFALL_E2E_SHOT:-}" ]; then convert "$SHOT" "$KLOTZFALL_E2E_SHOT"; fi
# The Blue theme's NEW button, Best caption, NEXT caption and banner, where the panel puts them.
for shown in "325 5 157" "325 145 155" "305 225 158" "300 300 156"; do
  read -r x y id <<<"$shown"
  file="$folder/$id$suffix.png"
  region_is_picture $((x * SCALE)) $((y * SCALE)) "$file" || fail "picture $id at ($x, $y) is not $file"
done
# The panel's background has no words: the English picture's pixels show beside the NEW button.
convert "$BITMAPS/153$suffix.png" -crop $((25 * SCALE))x$((5 * SCALE))+0+0 +repage "$WORK/panel-corner.png"
region_is_picture $((300 * SCALE)) 0 "$WORK/panel-corner.png" || fail "the panel's background is not the one picture of every language"
press p
wait_until 3000 eval 'shoot && region_is_picture 0 $((100 * SCALE)) "$folder/161$suffix.png"' || fail "P did not show $folder/161$suffix.png"
note "LANGUAGE=${CODE} at scale ${SCALE}: the pictures with words come from $folder"
close_game
