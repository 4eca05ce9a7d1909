#!/usr/bin/env bash
# The real game on a headless Wayland compositor (sway), natively through Qt's Wayland plugin:
# the first frame with the compositor's title bar, a falling piece, and P pausing and
# resuming. sway refuses to run as root, so as root the compositor and the game
# run as the system user klotzfall-e2e, created when missing.
#
# Each wtype run brings a virtual keyboard of its own, and its arrival reaches the game as an
# activation change, which pauses it: so all keys come from one wtype run, with pauses between
# them, and the screenshots are taken meanwhile. Placement at (0, 0) and wmctrl do not apply here:
# the compositor places windows, and wmctrl speaks to X window managers only.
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
printf 'output HEADLESS-1 resolution 1024x768\n' >"$WORK/sway.config"
SWAY_PID="" GAME_PID="" KEYS_PID=""

cleanup() {
  local status=$?
  set +e
  for pid in "$KEYS_PID" "$GAME_PID" "$SWAY_PID"; do
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  done
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    cat "$WORK"/*.log >&2 2>/dev/null
    local keep="${KLOTZFALL_E2E_ARTIFACTS:-${TMPDIR:-/tmp}}/klotzfall-e2e-failed-wayland-$$"
    mkdir -p "$keep" && cp "$RUNTIME"/*.png "$WORK"/*.log "$keep"/ 2>/dev/null
    echo "screenshots and logs kept in $keep" >&2
  fi
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "e2e: $*" >&2; }
now_ms() { date +%s%3N; }
wait_until() {
  local timeout=$1; shift
  local deadline=$(( $(now_ms) + timeout ))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Runs a program in the session, as its user, with nothing of the caller's environment.
# sway itself gets no WAYLAND_DISPLAY or SWAYSOCK: with them it would nest or bind an empty path.
session() {
  local connect=()
  [ -n "${WAYLAND_NAME:-}" ] && connect=(WAYLAND_DISPLAY="$WAYLAND_NAME" SWAYSOCK="$SWAYSOCK")
  "${as_user[@]}" env -i HOME="$WORK/home" XDG_RUNTIME_DIR="$RUNTIME" PATH=/usr/bin:/bin \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    QT_QPA_PLATFORM=wayland "${connect[@]}" "$@"
}

session sway -c "$WORK/sway.config" >"$WORK/sway.log" 2>&1 &
SWAY_PID=$!
sway_ready() { ls "$RUNTIME"/wayland-[0-9] >/dev/null 2>&1 && ls "$RUNTIME"/sway-ipc.*.sock >/dev/null 2>&1; }
wait_until 20000 sway_ready || fail "sway did not start"
WAYLAND_NAME=$(basename "$(ls "$RUNTIME"/wayland-[0-9] | head -n1)")
SWAYSOCK=$(ls "$RUNTIME"/sway-ipc.*.sock | head -n1)

session "$KLOTZFALL_BIN" >"$WORK/game.log" 2>&1 &
GAME_PID=$!

# The game's window in sway's tree: client area x y, title bar height, focused.
window_info() {
  session swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(n):
    if n.get("app_id") == "com.orvane.Klotzfall":
        r, w, d = n["rect"], n["window_rect"], n["deco_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], d["height"], int(n["focused"]))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
has_window() { [ -n "$(window_info)" ]; }
wait_until 20000 has_window || fail "no game window appeared"
read -r VIEW_X VIEW_Y width height title_height focused < <(window_info)
MENU_HEIGHT=$(( height - 500 ))
note "window $width x $height with its client area at ($VIEW_X, $VIEW_Y), title bar $title_height, focused $focused"
[ "$width" = 500 ] || fail "the window is not 500 pixels wide"
(( MENU_HEIGHT >= 12 && MENU_HEIGHT <= 40 )) || fail "a menu line of $MENU_HEIGHT pixels"
(( title_height > 0 )) || fail "the compositor drew no title bar"

SHOT="$RUNTIME/shot.png"
shoot() { session grim "$SHOT" 2>/dev/null; }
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
board_differs_from() { shoot && [ "$(region_signature 0 0 300 500)" != "$1" ]; }
board_moves() { local before; shoot; before=$(region_signature 0 0 300 500); wait_until 5000 board_differs_from "$before"; }
paused_shown() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }
running_shown() { ! paused_shown && board_moves; }

board_is_drawn() { shoot && [ "$(region_colours 0 0 300 500)" -gt 20 ]; }
wait_until 20000 board_is_drawn || fail "the board was never drawn"
region_is_picture 325 5 "$BITMAPS/157.png" || fail "the New Game button is not at view (325, 5)"
cp "$SHOT" "$RUNTIME/first-frame.png"
board_moves || fail "no piece falls"

# One keyboard for the whole scenario: P pauses, P resumes; it stays until the window is closed.
phase=2500
session wtype -s "$phase" -k p -s "$phase" -k p -s 20000 >"$WORK/wtype.log" 2>&1 &
KEYS_PID=$!
wait_until 8000 paused_shown || fail "P did not pause the game"
cp "$SHOT" "$RUNTIME/paused.png"
before=$(region_signature 0 0 300 500)
sleep 0.4
shoot
[ "$(region_signature 0 0 300 500)" = "$before" ] || fail "the board moves while paused"
wait_until 5000 running_shown || fail "P again did not resume the game"

# Ending the program is not checked here: closing the window (File > Exit by keys, or the
# compositor's close) left the game running about one run in five on this compositor, which is
# open work; the clean-up ends it.
