# Shared by the Wayland end-to-end tests: a headless sway, the real game on it through Qt's
# Wayland plugin, screenshots with grim and pixel checks with ImageMagick, keys with wtype and
# windows found and handled through sway's IPC. Source it; it cleans up on exit.
#
# sway refuses to run as root, so as root the compositor and every client run as the system user
# klotzfall-e2e, created when missing. Placement at (0, 0) and wmctrl do not apply here: the
# compositor places windows, and wmctrl speaks to X window managers only.
#
# The headless seat has no keyboard of its own, and each wtype run brings a virtual keyboard. Were
# wtype's the only one, the seat would gain and lose its keyboard with every run: the game would
# lose and regain the focus each time (a switch away and back, which pauses it), and the first
# key of a run could arrive before the game had bound the new keyboard. So a keyboard that stays
# for the whole session joins the seat before the game starts, as a real desktop's does; then a
# wtype run only changes the keymap, and each key can be its own run.
set -euo pipefail
: "${KLOTZFALL_BIN:?path of the klotzfall binary}"
: "${KLOTZFALL_SOURCE:?path of the source tree}"
for tool in sway swaymsg wtype grim convert compare identify python3 setpriv; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

BITMAPS="$KLOTZFALL_SOURCE/resources/bitmaps"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/klotzfall-wayland.XXXXXX")
chmod 755 "$WORK"
RUNTIME="$WORK/runtime"
mkdir -p "$RUNTIME" "$WORK/home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  id klotzfall-e2e >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin klotzfall-e2e
  chown klotzfall-e2e: "$RUNTIME" "$WORK/home"
  as_user=(setpriv --reuid=klotzfall-e2e --regid="$(id -g klotzfall-e2e)" --clear-groups)
fi
chmod 700 "$RUNTIME"
SWAY_PID="" GAME_PID="" SEAT_KEYBOARD_PID=""
WAYLAND_NAME="" SWAYSOCK=""
SHOT="$RUNTIME/shot.png"

cleanup() {
  local status=$?
  set +e
  for pid in "$GAME_PID" "$SEAT_KEYBOARD_PID" "$SWAY_PID"; do
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  done
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    for log in "$WORK"/*.log; do [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2; done
    local keep="${KLOTZFALL_E2E_ARTIFACTS:-${TMPDIR:-/tmp}}/klotzfall-e2e-failed-$(basename "$0" .sh)-$$"
    mkdir -p "$keep" && cp "$RUNTIME"/*.png "$WORK"/*.log "$keep"/ 2>/dev/null
    echo "screenshots and logs kept in $keep" >&2
  fi
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# As root, the session's user runs the game, and may not reach the build it lies in (a checkout in
# a home of mode 0700, as root's own home is): it runs a copy in the test's folder, removed with
# it. The binary is all the game reads of the build: its pictures and sounds are inside it.
GAME_BIN=$KLOTZFALL_BIN
if [ ${#as_user[@]} -gt 0 ]; then
  "${as_user[@]}" test -x "$WORK" || fail "the user klotzfall-e2e cannot reach $WORK: ${TMPDIR:-/tmp} is closed to it"
  install -d -m 755 "$WORK/bin"
  install -m 755 "$KLOTZFALL_BIN" "$WORK/bin/klotzfall"
  GAME_BIN=$WORK/bin/klotzfall
fi

# session_command NAME PROGRAM ARGS...: fills the array NAME with the command that runs a program
# in the session, as its user, with nothing of the caller's environment. Run in the background
# as a simple command, its $! is the program's own process id: env and setpriv exec it.
# sway itself gets no WAYLAND_DISPLAY or SWAYSOCK: with them it would nest or bind an empty path.
session_command() {
  local -n command_line=$1
  shift
  local connect=()
  [ -n "$WAYLAND_NAME" ] && connect=(WAYLAND_DISPLAY="$WAYLAND_NAME" SWAYSOCK="$SWAYSOCK")
  command_line=("${as_user[@]}" env -i HOME="$WORK/home" XDG_RUNTIME_DIR="$RUNTIME" PATH=/usr/bin:/bin
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
    QT_QPA_PLATFORM=wayland "${connect[@]}" "$@")
}
session() { local run; session_command run "$@"; "${run[@]}"; }
sway_ready() { ls "$RUNTIME"/wayland-[0-9] >/dev/null 2>&1 && ls "$RUNTIME"/sway-ipc.*.sock >/dev/null 2>&1; }

start_sway() {
  printf 'output HEADLESS-1 resolution 1024x768\n' >"$WORK/sway.config"
  local run
  session_command run sway -c "$WORK/sway.config"
  "${run[@]}" >"$WORK/sway.log" 2>&1 &
  SWAY_PID=$!
  wait_until 20000 sway_ready || fail "sway did not start"
  WAYLAND_NAME=$(basename "$(ls "$RUNTIME"/wayland-[0-9] | head -n1)")
  SWAYSOCK=$(ls "$RUNTIME"/sway-ipc.*.sock | head -n1)
  # Types nothing; it only holds its keyboard on the seat until the clean-up ends it.
  session_command run wtype -s 3600000
  "${run[@]}" >>"$WORK/seat-keyboard.log" 2>&1 &
  SEAT_KEYBOARD_PID=$!
  wait_until 10000 seat_has_keyboard || fail "no keyboard joined the seat"
}
seat_has_keyboard() { session swaymsg -t get_seats 2>/dev/null | grep -q '"type": "keyboard"'; }

# window_info TITLE: the window of that title in sway's tree, as its client area's x y width
# height, its title bar's height, whether it has the keyboard focus (1 or 0) and its container id.
window_info() {
  session swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(n):
    if n.get("pid") and n.get("name") == sys.argv[1]:
        r, w, d = n["rect"], n["window_rect"], n["deco_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], d["height"], int(n["focused"]), n["id"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1" | head -n1
}
window_shown() { [ -n "$(window_info "$1")" ]; }
# close_following_scores: the table of the best ten, which follows the game-over box of a game that
# entered it, takes the keys and closes with Return.
close_following_scores() {
  local seen
  wait_until 5000 window_shown Scores || fail "no table of the best ten followed the game-over box"
  seen=$(now_ms)
  wait_until 5000 window_focused Scores || fail "no table of the best ten took the keys after the game-over box"
  past_box_quiet "$seen"
  press -k Return
  wait_until 5000 window_gone Scores || fail "Return did not close the table of the best ten"
}
# start_on_a_kept_game POINTS: Keep Game on and a kept game of POINTS (kept_game_text) in the
# settings folder, written as the session's user, whose files they are; then the game, shown
# paused, and P, after which it ends by itself with the game-over box holding the keys and taking them.
start_on_a_kept_game() {
  local folder="$WORK/home/.config/Orvane"
  session mkdir -p "$folder"
  session sh -c 'printf "[General]\nKeepGame=1\n" >"$1"' sh "$folder/Klotzfall.conf"
  kept_game_text "$1" | session sh -c 'cat >"$1"' sh "$folder/Klotzfall.game"
  start_game
  wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
  wait_until 5000 paused_shown || fail "the kept game does not show paused"
  press -k p
  wait_until 10000 window_focused "Game Over." || fail "the kept game did not end in a game-over box with the keys"
  past_box_quiet "$(now_ms)"
}
window_gone() { [ -z "$(window_info "$1")" ]; }
window_focused() { local info; info=$(window_info "$1"); [ -n "$info" ] && [ "$(cut -d' ' -f6 <<<"$info")" = 1 ]; }
# sway_do CRITERIA COMMAND...: a sway command on the windows that match, e.g. '[title="X"]' kill.
sway_do() { session swaymsg "$@" >>"$WORK/swaymsg.log" 2>&1; }

# start_game [NAME=VALUE...]: starts the game with extra environment and waits for its first frame.
VIEW_X=0 VIEW_Y=0 MENU_HEIGHT=0 GAME_TITLE_HEIGHT=0
start_game() {
  local run
  session_command run "$@" "$GAME_BIN"
  "${run[@]}" >>"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_until 20000 window_shown Klotzfall || fail "no game window appeared"
  local width height
  read -r VIEW_X VIEW_Y width height GAME_TITLE_HEIGHT _ < <(window_info Klotzfall)
  MENU_HEIGHT=$(( height - 500 ))
  note "window $width x $height with its client area at ($VIEW_X, $VIEW_Y), title bar $GAME_TITLE_HEIGHT"
  [ "$width" = 500 ] || fail "the window is not 500 pixels wide"
  (( MENU_HEIGHT >= 12 && MENU_HEIGHT <= 40 )) || fail "a menu line of $MENU_HEIGHT pixels"
  wait_until 20000 board_is_drawn || fail "the board was never drawn"
}

shoot() { shoot_with session grim; }
# region X Y W H ARGS...: the view region, in view coordinates, handed to convert with ARGS.
region() {
  local x=$1 y=$2 w=$3 h=$4
  shift 4
  convert "$SHOT" -crop "${w}x${h}+$(( x + VIEW_X ))+$(( y + VIEW_Y + MENU_HEIGHT ))" +repage "$@"
}
region_signature() { region "$1" "$2" "$3" "$4" -format '%#' info:; }
region_colours() { region "$1" "$2" "$3" "$4" -format '%k' info:; }
region_is_picture() {
  local size
  size=$(identify -format '%w %h' "$3")
  region "$1" "$2" ${size% *} ${size#* } "$WORK/region.png"
  [ "$(compare -metric AE "$WORK/region.png" "$3" null: 2>&1 || true)" = 0 ]
}
board_is_drawn() { shoot && [ "$(region_colours 0 0 300 500)" -gt 20 ]; }
# The File menu's popup is open: its third row, right of the "Exit" text, is one plain white; the
# board there always shows grid lines.
file_menu_open() { shoot && [ "$(region 70 48 60 10 -format '%k %[pixel:p{0,0}]' info:)" = "1 srgb(255,255,255)" ]; }
# The Help menu's popup is open: its second row, between "Help" and "F1", is one plain white.
help_menu_open() { shoot && [ "$(region 165 25 60 10 -format '%k %[pixel:p{0,0}]' info:)" = "1 srgb(255,255,255)" ]; }
paused_shown() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }
running_shown() { ! paused_shown && board_moves; }

# press WTYPE_ARGS...: one wtype run, e.g. press -k p, or press -M alt -k f -m alt; returns once
# its keys are sent.
press() { session wtype "$@" >>"$WORK/wtype.log" 2>&1 || fail "wtype $* failed"; }

game_has_exited() { ! kill -0 "$GAME_PID" 2>/dev/null || [ "$(ps -o stat= -p "$GAME_PID" | cut -c1)" = Z ]; }
# wait_for_exit: the game ends by itself, with exit status 0.
wait_for_exit() {
  if ! wait_until 10000 game_has_exited; then
    # What the game was doing, for the failure's logs: its windows, and its threads when gdb is here.
    shoot
    session swaymsg -t get_tree >"$WORK/tree.log" 2>&1
    command -v gdb >/dev/null && gdb -p "$GAME_PID" -batch -ex 'thread apply all bt' >"$WORK/threads.log" 2>&1
    fail "the game did not exit"
  fi
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
}

# The primitives of the loop that fills the well (fill_the_well in common.sh).
box_open() { window_shown "Game Over."; }
scores_open() { window_shown Scores; }
drop_piece() { press -k space; }
# play_to_game_over: drops at the spawn column until the game-over box is open, with a title bar,
# and the game has stopped behind it.
#
# A piece that lands by itself can still end the game just as a paced Space is sent: that Space
# then closes the box at once, which is no fault of the game. The next game over is played to.
play_to_game_over() {
  local attempt box_width box_height box_title seen
  for attempt in 1 2 3; do
    fill_the_well || fail "the well did not fill up"
    seen=$(now_ms)
    cp "$SHOT" "$RUNTIME/box-open.png"
    trace "box open, attempt $attempt"
    read -r _ _ box_width box_height box_title _ < <(window_info "Game Over.")
    note "game-over box $box_width x $box_height, title bar $box_title"
    (( box_title > 0 )) || fail "the game-over box has no title bar"
    if wait_until 4000 board_frozen && window_shown "Game Over."; then
      past_box_quiet "$seen"
      return 0
    fi
    window_shown "Game Over." && fail "the game went on behind the game-over box"
    (( attempt < 3 )) || fail "a Space of the drops closed the game-over box three times"
    note "a Space of the drops reached the game-over box and closed it; playing to the next game over"
  done
}
