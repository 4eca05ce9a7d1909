#!/usr/bin/env bash
# Two games end: after each game-over box the table of the best ten follows, and the settings file
# holds both games in [Scores], in the order they ended (equal scores keep it), each with its
# points, rows, level, playing time and the moment it ended. (A game whose box a stray Space of the
# drops closed is one more row, as it ended too.)
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
started=$(date +%s)
for game in 1 2; do
  play_to_game_over
  give_keys_to_box
  press Return
  wait_until 5000 eval '! box_open' || fail "Return did not close game-over box $game"
  close_following_scores
  cp "$SCORES_SHOT" "$WORK/scores-after-game-$game.png"
  wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ]' || focus_window "$GAME_WINDOW"
done
ended=$(date +%s)
close_game

rows=$(sed -n '/^\[Scores\]/,/^\[/p' "$SETTINGS_FILE" | grep -E '^[0-9]+=')
count=$(wc -l <<<"$rows")
(( count >= 2 )) || fail "the table holds fewer than two rows: $rows"
first_ended=""
for place in $(seq "$count"); do
  row=$(sed -n "s/^$place=//p" <<<"$rows")
  read -r points removed level played when extra <<<"$row"
  [ "$points $removed $level" = "0 0 1" ] || fail "row $place is not a game of 0 points, 0 rows, level 1: $row"
  [[ "$played" =~ ^[0-9]{2}:[0-5][0-9]$ ]] || fail "row $place has no playing time m:ss: $row"
  [ -z "$extra" ] || fail "row $place has more than five fields: $row"
  at=$(date -d "$when" +%s) || fail "row $place has no readable date: $row"
  (( at >= started - 1 && at <= ended + 1 )) || fail "row $place did not end while the test ran: $row"
  [ -z "$first_ended" ] || (( at >= first_ended )) || fail "a later game is listed before an earlier one"
  first_ended=$at
done
note "table: $(tr '\n' '|' <<<"$rows")"
