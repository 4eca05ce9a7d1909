#!/usr/bin/env bash
# On sway: two games end, the table of the best ten follows each game-over box, and the settings
# file holds both games in [Scores] in the order they ended, with their fields (and any game whose
# box a stray Space of the drops closed).
source "$(dirname "$0")/wayland-lib.sh"

start_sway
start_game
wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
if paused_shown; then note "the game started paused: P"; press -k p; fi
started=$(date +%s)
for game in 1 2; do
  play_to_game_over
  wait_until 5000 window_focused "Game Over." || fail "game-over box $game did not take the keys"
  press -k Return
  wait_until 5000 window_gone "Game Over." || fail "Return did not close game-over box $game"
  close_following_scores
  wait_until 5000 window_focused Klotzfall || fail "the keys did not come back to the game"
done
ended=$(date +%s)

settings="$WORK/home/.config/Orvane/Klotzfall.conf"
rows=$(sed -n '/^\[Scores\]/,/^\[/p' "$settings" | grep -E '^[0-9]+=')
count=$(wc -l <<<"$rows")
(( count >= 2 )) || fail "the table holds fewer than two rows: $rows"
previous=0
for place in $(seq "$count"); do
  read -r points removed level played when extra <<<"$(sed -n "s/^$place=//p" <<<"$rows")"
  [ "$points $removed $level" = "0 0 1" ] || fail "row $place is not a game of 0 points, 0 rows, level 1"
  [[ "$played" =~ ^[0-9]{2}:[0-5][0-9]$ ]] && [ -z "$extra" ] || fail "row $place is not score rows level m:ss date"
  at=$(date -d "$when" +%s) || fail "row $place has no readable date"
  (( at >= started - 1 && at <= ended + 1 )) || fail "row $place did not end while the test ran"
  (( at >= previous )) || fail "a later game is listed before an earlier one"
  previous=$at
done
