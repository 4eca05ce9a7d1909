#!/usr/bin/env bash
# Two copies of the game run at once under wine, each started while the best score was 100, and
# end their games one right after the other, the higher score first: the best score is the
# higher one and the table holds both games, so the second copy's compare-and-write did not lose
# the first's. Each copy plays on a kept game of its own (Keep Game on) whose falling piece rests
# on a well filled to the top but for one column: the first tick after resuming lands it, and the
# next piece has no room. (Games ending at the same instant are the settings tests' two real
# processes; here the point is two installed copies sharing the registry.)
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
    copies_fail "the copy with $1 points did not take its kept game and show its window"
  COPY_WINDOW=$(copy_window "$pid")
}
# A failure keeps a screenshot of both copies.
copies_fail() { shoot; fail "$@"; }
game_over_boxes() { xdotool search --onlyvisible --name "^$(as_pattern "$GAME_OVER_TITLE")\$" 2>/dev/null | wc -l; }

registry_store_built || { echo "SKIP: $REGISTRY_MISSING" >&2; exit 77; }
start_wine_desktop
use_installed_game
KEPT="$(unix_path "$(run_wine cmd /c echo %APPDATA%)")/Orvane/Klotzfall.game"
mkdir -p "$(dirname "$KEPT")"
store_setting KeepGame 1
store_setting Best 100

# The copy of 200 points opens first, the one of 300 over it.
start_copy 200 20
low_window=$COPY_WINDOW
start_copy 300 20
high_window=$COPY_WINDOW
high_pid=${HELPER_PIDS[-1]}
[ "$high_window" != "$low_window" ] || copies_fail "the two copies share a window"
note "two copies paused on kept games of 300 and 200 points"

# look_at WINDOW: lib.sh's regions are that copy's view from now on.
look_at() {
  GAME_WINDOW=$1
  MENU_HEIGHT=$(( $(window_field "$1" Height) - 500 ))
  VIEW_X=$(window_field "$1" 'Absolute upper-left X')
  VIEW_Y=$(window_field "$1" 'Absolute upper-left Y')
}
copy_paused() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }
# resume_copy WINDOW: a click on the window's empty menu-bar end activates it, and a click on PAUSE
# resumes it, until its game-over box is open. Under wine the click on PAUSE can reach the game
# before the activation it brings, whose change pauses the game again; a copy still paused then
# is clicked once more, now active, a few times at most.
resume_copy() {
  local try
  look_at "$1"
  xdotool mousemove $(( VIEW_X + 480 )) $(( VIEW_Y + 5 )) click 1
  for try in 1 2 3; do
    xdotool mousemove $(( VIEW_X + 397 )) $(( VIEW_Y + MENU_HEIGHT + 82 )) click 1
    wait_until 3000 eval '[ "$(game_over_boxes)" -eq 1 ] || ! copy_paused' || continue
    wait_until 10000 eval '[ "$(game_over_boxes)" -eq 1 ]' && return 0
    copies_fail "a copy resumed by a click ended in no game-over box"
  done
  copies_fail "three clicks on PAUSE did not resume the copy"
}
# The copy of 300 points ends first and goes; then the other, started while the best score was
# 100, ends, so a copy that wrote its own best without comparing would leave 200.
resume_copy "$high_window"
kill "$high_pid"
wait_until 10000 eval '! kill -0 '"$high_pid"' 2>/dev/null' || copies_fail "the copy of 300 points did not end"
wait_until 5000 eval '[ "$(game_over_boxes)" -eq 0 ]' || copies_fail "the ended copy's game-over box stayed"
resume_copy "$low_window"
wait_until 5000 eval '[ "$(setting Best)" = 300 ]' || copies_fail "the best score is '$(setting Best)', not the higher 300"
rows=$(for rank in 1 2 3; do setting "Scores\\$rank" || true; done)
grep -q '^300 20 1 ' <<<"$rows" || copies_fail "the table lost the game of 300 points: $rows"
grep -q '^200 20 1 ' <<<"$rows" || copies_fail "the table lost the game of 200 points: $rows"
note "best score 300; the table: $(tr '\n' '|' <<<"$rows")"

# The tests after this one play new games, with nothing kept from these.
stop_wine
store_setting KeepGame 0
rm -f "$KEPT"
exit 0
