#!/usr/bin/env bash
# The pictures with words in the language the game picks from the system's: with LANGUAGE=de the
# panel shows the German NEW button, Best caption, NEXT caption and banner, and the pause picture
# the German word, pixel for pixel the files of resources/bitmaps/de/; with no language set, the
# English pictures. The argument is the language code, or "none".
source "$(dirname "$0")/lib.sh"

CODE=${1:?language code or none}
if [ "$CODE" = none ]; then
  folder="$BITMAPS"
  language=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C)
else
  folder="$BITMAPS/$CODE"
  [ -d "$folder" ] || fail "no pictures for $CODE in $folder"
  language=(LANGUAGE="$CODE")
fi

start_xvfb
start_game "${language[@]}"
# The Blue theme's NEW button, Best caption, NEXT caption and banner, where the panel puts them.
for shown in "325 5 157" "325 145 155" "305 225 158" "300 300 156"; do
  read -r x y id <<<"$shown"
  region_is_picture "$x" "$y" "$folder/$id.png" || fail "picture $id at ($x, $y) is not $folder/$id.png"
done
# The panel's background has no words: the English picture's pixels show beside the NEW button.
convert "$BITMAPS/153.png" -crop 25x5+0+0 +repage "$WORK/panel-corner.png"
region_is_picture 300 0 "$WORK/panel-corner.png" || fail "the panel's background is not the one picture of every language"
press p
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$folder/161.png"' || fail "P did not show $folder/161.png"
note "LANGUAGE=${CODE}: the pictures with words come from $folder"
close_game
