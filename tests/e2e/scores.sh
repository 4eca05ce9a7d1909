#!/usr/bin/env bash
# Two games end: a kept game of 40 points, whose game-over box the table of the best ten follows,
# and a game of 0 points, whose box comes alone. The settings file holds the first game in
# [Scores] with its points, rows, level, playing time and the moment it ended, and nothing of the
# second.
source "$(dirname "$0")/lib.sh"

start_xvfb
started=$(date +%s)
start_on_a_kept_game 40
for game in 1 2; do
  [ "$game" = 1 ] || play_to_game_over
  give_keys_to_box
  press Return
  wait_until 5000 eval '! box_open' || fail "Return did not close game-over box $game"
  if [ "$game" = 1 ]; then
    close_following_scores
    cp "$SCORES_SHOT" "$WORK/scores-after-game-1.png"
  fi
  wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ]' || focus_window "$GAME_WINDOW"
  # The next game runs only once the table, were one open, has closed: a piece falling says none is.
  board_moves || fail "no new game runs after game-over box $game"
  ! scores_open || fail "a table of the best ten followed the box of game $game"
done
ended=$(date +%s)
close_game

rows=$(sed -n '/^\[Scores\]/,/^\[/p' "$SETTINGS_FILE" | grep -E '^[0-9]+=' || true)
[ "$(wc -l <<<"$rows")" = 1 ] && [ -n "$rows" ] || fail "the table does not hold the one game with points: $rows"
read -r points removed level played when extra <<<"$(sed -n 's/^1=//p' <<<"$rows")"
[ "$points $removed $level" = "40 4 1" ] || fail "row 1 is not the kept game of 40 points, 4 rows, level 1: $rows"
[[ "$played" =~ ^[0-9]{2}:[0-5][0-9]$ ]] || fail "row 1 has no playing time m:ss: $rows"
[ -z "$extra" ] || fail "row 1 has more than five fields: $rows"
at=$(date -d "$when" +%s) || fail "row 1 has no readable date: $rows"
(( at >= started - 1 && at <= ended + 1 )) || fail "row 1 did not end while the test ran: $rows"
note "table: $rows"
