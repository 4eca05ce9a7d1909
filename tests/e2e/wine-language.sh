#!/usr/bin/env bash
# The German game under wine, asked for with LANGUAGE=de as on Linux, and on a German Windows (under
# wine, LANG=de_DE.UTF-8 makes Windows' own language German): the panel's pictures with words are
# the German files of resources/bitmaps/de/, and the menu bar is German: Alt+D opens "Datei",
# while Alt+F, the English File menu's key, opens nothing. With LANGUAGE=de the pause picture is
# the German one too.
source "$(dirname "$0")/wine-lib.sh"

folder="$BITMAPS/de"
# german_start NAME=VALUE...: the game started so shows the German pictures and menus.
german_start() {
  local shown x y id
  start_game "$@"
  for shown in "325 5 157" "325 145 155" "305 225 158" "300 300 156"; do
    read -r x y id <<<"$shown"
    region_is_picture "$x" "$y" "$folder/$id.png" || fail "with $*, picture $id at ($x, $y) is not $folder/$id.png"
  done
  press alt+f
  # That a menu does not open can only be waited for.
  until_ms $(( $(now_ms) + 1000 ))
  [ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -eq 1 ] || fail "with $*, Alt+F opened a menu"
  press Escape
  press alt+d
  game_windows_shown 2 || fail "with $*, Alt+D did not open the German File menu (Datei)"
  press Escape
  game_windows_shown 1 || fail "Escape did not close the menu"
  press Escape
  ensure_focus
  note "$*: the pictures with words from $folder, the File menu under Alt+D"
}

start_wine_desktop
use_installed_game
# The pictures are the Blue theme's, the default; the games before chose another.
forget_setting FontColor
german_start LANGUAGE=de
press p
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$folder/161.png"' || fail "P did not show $folder/161.png"
exit_by_menu alt+d

german_start -u LANGUAGE LANG=de_DE.UTF-8
exit_by_menu alt+d
