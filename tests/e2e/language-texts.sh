#!/usr/bin/env bash
# The game speaks the language the system asks for, as a screen reader reads it: the menu bar's
# titles through AT-SPI and, in German, the game-over box (its title, text and button) and the
# title of the table of the best ten that follows it.
#   language-texts.sh de | en | none      (none: no LANGUAGE, LC_ALL, LC_MESSAGES or LANG at all)
source "$(dirname "$0")/atspi.sh" 220 "$@"
source "$(dirname "$0")/lib.sh"

language=${1:?de, en or none}
english_titles=$'menu item: File\nmenu item: Options\nmenu item: Help'
case "$language" in
  de) environment=(LANGUAGE=de) titles=$'menu item: Datei\nmenu item: Optionen\nmenu item: Hilfe' ;;
  en) environment=(LANGUAGE=en) titles=$english_titles ;;
  none) environment=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG) titles=$english_titles ;;
  *) fail "unknown language case: $language" ;;
esac

menu_titles() { at_spi children "menu bar" ""; }

start_xvfb
start_accessibility_bus
# In German the game is a kept one with points that ends at once, so that it enters the table,
# which then follows the box (a game of 0 points, as the drops give, enters none).
if [ "$language" = de ]; then
  GAME_OVER_TITLE="Spiel vorbei."
  SCORES_TITLE="Rangliste"
  PAUSE_PICTURE="$BITMAPS/de/161.png"
  start_on_a_kept_game 40 "${environment[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
else
  start_game "${environment[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
wait_until 20000 eval '[ "$(menu_titles)" = "$titles" ]' ||
  fail "the menu bar reads '$(menu_titles)', not '$titles'"
note "the menu bar reads $(menu_titles | tr '\n' ' ')"

if [ "$language" = de ]; then
  # Found by its German title, or not at all.
  box_parts=$(at_spi children dialog "$GAME_OVER_TITLE") || fail "AT-SPI does not show the game-over box: $(tail -n 3 "$WORK/at-spi-client.log")"
  grep -Eqx 'label: (Sie haben [0-9]+ Punkte|Neuer Rekord: [0-9]+ Punkte)\.' <<<"$box_parts" ||
    fail "the game-over box does not say its result in German: $box_parts"
  grep -qx 'push button: OK' <<<"$box_parts" || fail "the game-over box has no OK button: $box_parts"
  note "the game-over box reads $(tr '\n' ' ' <<<"$box_parts")"
  give_keys_to_box
  press Return
  wait_until 5000 eval '! box_open' || fail "Return did not close the game-over box"
  # The kept game of 40 points enters the table, which follows under its German title.
  close_following_scores
fi
close_game
