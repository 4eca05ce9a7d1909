#!/usr/bin/env bash
# LANGUAGE=de under wine gives the German game: the panel's pictures with words are the German
# files of resources/bitmaps/de/, the pause picture too, and the menu bar is German: Alt+D opens
# "Datei", while Alt+F, the English File menu's key, opens nothing.
source "$(dirname "$0")/wine-lib.sh"

folder="$BITMAPS/de"
start_wine_desktop
use_installed_game
start_game LANGUAGE=de
for shown in "325 5 157" "325 145 155" "305 225 158" "300 300 156"; do
  read -r x y id <<<"$shown"
  region_is_picture "$x" "$y" "$folder/$id.png" || fail "picture $id at ($x, $y) is not $folder/$id.png"
done

press alt+f
sleep 0.5
[ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -eq 1 ] || fail "Alt+F opened a menu in the German game"
press Escape
press alt+d
game_windows_shown 2 || fail "Alt+D did not open the German File menu (Datei)"
press Escape
game_windows_shown 1 || fail "Escape did not close the menu"
ensure_focus

press p
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$folder/161.png"' || fail "P did not show $folder/161.png"
note "LANGUAGE=de: the pictures with words from $folder, the File menu under Alt+D"
exit_by_menu alt+d
