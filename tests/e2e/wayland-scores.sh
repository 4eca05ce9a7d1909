#!/usr/bin/env bash
# On sway: a kept game of 40 points ends and the table of the best ten follows its game-over box;
# a game of 0 points ends and its box comes alone. The settings file holds the first game in
# [Scores] with its fields, and nothing of the second.
source "$(dirname "$0")/wayland-lib.sh"

start_sway
started=$(date +%s)
start_on_a_kept_game 40
for game in 1 2; do
  [ "$game" = 1 ] || play_to_game_over
  wait_until 5000 window_focused "Game Over." || fail "game-over box $game did not take the keys"
  press -k Return
  wait_until 5000 window_gone "Game Over." || fail "Return did not close game-over box $game"
  [ "$game" = 1 ] && close_following_scores
  wait_until 5000 window_focused Klotzfall || fail "the keys did not come back to the game"
  board_moves || fail "no new game runs after game-over box $game"
  window_gone Scores || fail "a table of the best ten followed the box of game $game"
done
ended=$(date +%s)

settings="$WORK/home/.config/Orvane/Klotzfall.conf"
rows=$(sed -n '/^\[Scores\]/,/^\[/p' "$settings" | grep -E '^[0-9]+=' || true)
[ "$(wc -l <<<"$rows")" = 1 ] && [ -n "$rows" ] || fail "the table does not hold the one game with points: $rows"
read -r points removed level played when extra <<<"$(sed -n 's/^1=//p' <<<"$rows")"
[ "$points $removed $level" = "40 4 1" ] || fail "row 1 is not the kept game of 40 points, 4 rows, level 1: $rows"
[[ "$played" =~ ^[0-9]{2}:[0-5][0-9]$ ]] && [ -z "$extra" ] || fail "row 1 is not score rows level m:ss date: $rows"
at=$(date -d "$when" +%s) || fail "row 1 has no readable date"
(( at >= started - 1 && at <= ended + 1 )) || fail "row 1 did not end while the test ran"
note "table: $rows"
