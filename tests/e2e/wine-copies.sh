#!/usr/bin/env bash
# Two copies of the game end their games at once under wine, the one with the higher score
# first: the best score is the higher one and the table holds both games, so neither copy's
# compare-and-write lost the other's. Each copy plays on a kept game of its own (Keep Game on)
# whose falling piece rests on a well filled to the top but for one column: the first tick after
# P lands it, and the next piece has no room.
source "$(dirname "$0")/wine-lib.sh"

# kept_game SCORE ROWS: the kept game's text, its score reached by that many rows.
kept_game() {
  local row
  printf 'Klotzfall game 1\nscore=%s\nrows=%s\nticks=400\nfall=2\nkind=3\nnextkind=5\nx=60\ny=0\n' "$1" "$2"
  for row in $(seq 0 23); do
    if (( row < 2 )); then echo 'board=#.............#'; else echo 'board=#111111111111.#'; fi
  done
  echo 'board=###############'
  printf 'piece=%s\n' 44... .44.. ..... ..... .....
  printf 'nextpiece=%s\n' .6... 666.. .6... ..... .....
}
# start_copy SCORE ROWS: a copy on that kept game, shown paused: COPY_WINDOW is its window.
COPY_WINDOW=""
copy_window() { xdotool search --all --onlyvisible --pid "$1" --name '^Klotzfall$' 2>/dev/null | head -n1; }
start_copy() {
  local pid
  kept_game "$1" "$2" >"$KEPT"
  "$KLOTZFALL_BIN" >>"$WORK/game.log" 2>&1 &
  pid=$!
  HELPER_PIDS+=("$pid")
  wait_until 20000 eval '[ ! -e "$KEPT" ] && [ -n "$(copy_window '"$pid"')" ]' ||
    fail "the copy with $1 points did not take its kept game and show its window"
  COPY_WINDOW=$(copy_window "$pid")
}
game_over_boxes() { xdotool search --onlyvisible --name "^$(as_pattern "$GAME_OVER_TITLE")\$" 2>/dev/null | wc -l; }

registry_store_built || { echo "SKIP: $REGISTRY_MISSING" >&2; exit 77; }
start_wine_desktop
use_installed_game
KEPT="$(unix_path "$(run_wine cmd /c echo %APPDATA%)")/Orvane/Klotzfall.game"
mkdir -p "$(dirname "$KEPT")"
store_setting KeepGame 1
store_setting Best 100

start_copy 300 20
high_window=$COPY_WINDOW
start_copy 200 20
low_window=$COPY_WINDOW
[ "$high_window" != "$low_window" ] || fail "the two copies share a window"
note "two copies paused on kept games of 300 and 200 points"
# Keys go to the window with the focus; the copy of 300 points plays first, and its best score is
# written first, so a copy that wrote its own without comparing would leave 200.
xdotool windowfocus --sync "$high_window"
press p
xdotool windowfocus --sync "$low_window"
press p
wait_until 20000 eval '[ "$(game_over_boxes)" -eq 2 ]' || fail "$(game_over_boxes) of the two games ended in a game-over box"
wait_until 5000 eval '[ "$(setting Best)" = 300 ]' || fail "the best score is '$(setting Best)', not the higher 300"
rows=$(for rank in 1 2 3; do setting "Scores\\$rank" || true; done)
grep -q '^300 20 1 ' <<<"$rows" || fail "the table lost the game of 300 points: $rows"
grep -q '^200 20 1 ' <<<"$rows" || fail "the table lost the game of 200 points: $rows"
note "best score 300; the table: $(tr '\n' '|' <<<"$rows")"

# The tests after this one play new games, with nothing kept from these.
stop_wine
store_setting KeepGame 0
rm -f "$KEPT"
exit 0
