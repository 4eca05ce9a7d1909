# Shared by the end-to-end tests: a private Xvfb, the real game in a temporary home, screenshots
# and pixel checks with ImageMagick, real keys with xdotool. Source it; it cleans up on exit.
# KLOTZFALL_E2E_DESKTOP chooses the desktop: x11 (Xvfb alone, the default) or openbox (Xvfb with
# the openbox window manager). The Wayland tests have their own library, wayland-lib.sh.
set -euo pipefail

DESKTOP=${KLOTZFALL_E2E_DESKTOP:-x11}
case "$DESKTOP" in
  x11) ;;
  openbox) command -v openbox >/dev/null || { echo "SKIP: openbox is not installed" >&2; exit 77; } ;;
  *) echo "unknown desktop $DESKTOP" >&2; exit 2 ;;
esac

: "${KLOTZFALL_BIN:?path of the klotzfall binary}"
: "${KLOTZFALL_XCLOSE:?path of the xclose helper}"
: "${KLOTZFALL_SOURCE:?path of the source tree}"
for tool in Xvfb xdotool xwininfo xprop import convert compare identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

BITMAPS="$KLOTZFALL_SOURCE/resources/bitmaps"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/klotzfall-e2e.XXXXXX")
export HOME="$WORK/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
SETTINGS_FILE="$XDG_CONFIG_HOME/Orvane/Klotzfall.conf"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The game speaks English whatever the desktop running the tests speaks; a test of another
# language starts the game with its own LANGUAGE and sets the boxes' titles below to match.
export LANGUAGE=en
GAME_OVER_TITLE="Game Over."
SCORES_TITLE="Scores"

# A test of a scaled game sets these before start_xvfb and start_game: a screen big enough for
# it, and the view's side in device pixels (500 times the scale factor).
XVFB_SCREEN=1024x768x24
VIEW_DEVICE=500

XVFB_PID=""
WM_PID=""
GAME_PID=""
# Other servers a test starts for itself; each is stopped after the game, before the display goes.
HELPER_PIDS=()
GAME_WINDOW=""
MENU_HEIGHT=0
SHOT="$WORK/shot.png"

cleanup() {
  local status=$?
  set +e
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null; fi
  for pid in "${HELPER_PIDS[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null; wait "$WM_PID" 2>/dev/null; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    if [ -f "$WORK/game.log" ]; then
      echo "--- game output" >&2
      cat "$WORK/game.log" >&2
    fi
    # The last screenshot and region stay behind for a look at what went wrong.
    local keep
    keep="${KLOTZFALL_E2E_ARTIFACTS:-${TMPDIR:-/tmp}}/klotzfall-e2e-failed-$(basename "$0" .sh)-$$"
    mkdir -p "$keep" && cp "$WORK"/*.png "$WORK"/*.log "$keep"/ 2>/dev/null
    echo "screenshots and logs kept in $keep" >&2
  fi
  chmod -R u+w "$WORK" 2>/dev/null || true
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# A display of our own: Xvfb picks a free number itself and writes it to the file once it listens,
# so two tests never take the same number, however many run at once.
start_xvfb() {
  : >"$WORK/display"
  # -noreset: without it the server resets whenever its last client leaves, and a client that
  # connects during the reset is turned away.
  Xvfb -displayfd 3 -screen 0 "$XVFB_SCREEN" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_until 10000 eval '[ -s "$WORK/display" ] || ! kill -0 "$XVFB_PID" 2>/dev/null' || true
  local number
  number=$(head -n1 "$WORK/display" 2>/dev/null)
  [ -n "$number" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$number"
  wait_until 10000 xvfb_ready || fail "Xvfb on $DISPLAY does not answer: $(cat "$WORK/xvfb.log")"
  [ "$DESKTOP" = openbox ] && start_openbox
  return 0
}
# Ours is running and answers.
xvfb_ready() { kill -0 "$XVFB_PID" 2>/dev/null && xwininfo -root >/dev/null 2>&1; }

# The window manager has taken the screen once it names its check window on the root window.
start_openbox() {
  openbox >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  wait_until 20000 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "openbox did not take the screen: $(cat "$WORK/openbox.log")"
}

# The top-left corner of a window's frame: the client area less what the window manager draws.
frame_origin() {
  local x y left=0 top=0 extents
  x=$(window_field "$1" 'Absolute upper-left X')
  y=$(window_field "$1" 'Absolute upper-left Y')
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  if [ -n "$extents" ]; then
    left=${extents%%,*}
    top=$(cut -d, -f3 <<<"$extents" | tr -d ' ')
  fi
  echo "$(( x - left )) $(( y - top )) $left $top"
}
# A title bar is drawn above the client area (openbox), or none at all (bare X).
has_title_bar() { read -r _ _ _ top < <(frame_origin "$1"); [ "$top" -ge 10 ]; }

game_window() { xdotool search --onlyvisible --name '^Klotzfall$' 2>/dev/null | head -n1; }

# start_game [NAME=VALUE...]: starts the game with extra environment and waits for its first frame.
start_game() {
  echo "--- start $* on $DISPLAY" >>"$WORK/game.log"
  env "$@" "$KLOTZFALL_BIN" >>"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_until 20000 has_game_window ||
    fail "no game window appeared on $DISPLAY (game $(kill -0 "$GAME_PID" 2>/dev/null && echo running || echo gone)); windows: $(xwininfo -root -tree 2>&1 | grep -c '^ *0x')"
  GAME_WINDOW=$(game_window)
  local height
  height=$(window_field "$GAME_WINDOW" Height)
  MENU_HEIGHT=$(( height - VIEW_DEVICE ))
  [ "$DESKTOP" = openbox ] && { wait_until 10000 frame_is_placed || fail "the frame never reached (0, 0): $(frame_origin "$GAME_WINDOW")"; }
  locate_view
  wait_until 20000 board_is_drawn || fail "the board was never drawn"
  ensure_focus
}
frame_is_placed() { read -r fx fy _ top < <(frame_origin "$GAME_WINDOW"); [ "$top" -gt 0 ] && [ "$fx" = 0 ] && [ "$fy" = 0 ]; }
has_game_window() { [ -n "$(game_window)" ]; }
board_is_drawn() { shoot && [ "$(region_colours 0 0 300 500)" -gt 20 ]; }

# Without a window manager the game takes the focus itself when it shows; keys follow the focus.
# A window manager is asked to activate it, as a click on it would.
ensure_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null || true)
  [ "$focus" = "$GAME_WINDOW" ] && return 0
  if [ "$DESKTOP" = openbox ]; then
    timeout 10 xdotool windowactivate --sync "$GAME_WINDOW" 2>/dev/null || true
  else
    xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
    xdotool mousemove 150 250
  fi
}
# focus_window WINDOW: gives the keys to another window of ours, in the way of the desktop.
focus_window() {
  if [ "$DESKTOP" = openbox ]; then timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null || true
  else xdotool windowfocus "$1"; fi
}

window_field() { xwininfo -id "$1" | sed -n "s/^ *$2: *//p" | head -n1; }

shoot() { shoot_with import -window root; }

# Regions are given in view coordinates: the 500 x 500 area below the menu line, wherever the
# client area is on the screen (below a title bar under a window manager).
VIEW_X=0
VIEW_Y=0
crop() { convert "$SHOT" -crop "${3}x${4}+$(( $1 + VIEW_X ))+$(( $2 + VIEW_Y + MENU_HEIGHT ))" +repage "$5"; }
region_signature() { convert "$SHOT" -crop "${3}x${4}+$(( $1 + VIEW_X ))+$(( $2 + VIEW_Y + MENU_HEIGHT ))" +repage -format '%#' info:; }
region_colours() { convert "$SHOT" -crop "${3}x${4}+$(( $1 + VIEW_X ))+$(( $2 + VIEW_Y + MENU_HEIGHT ))" +repage -format '%k' info:; }
# The client area moves once the window manager has framed the window; the view goes with it.
locate_view() {
  VIEW_X=$(window_field "$GAME_WINDOW" 'Absolute upper-left X')
  VIEW_Y=$(window_field "$GAME_WINDOW" 'Absolute upper-left Y')
}

# region_is_picture X Y PICTURE: the view shows exactly that picture with its top-left at (X, Y).
region_is_picture() {
  local size differing
  size=$(identify -format '%w %h' "$3")
  crop "$1" "$2" ${size% *} ${size#* } "$WORK/region.png"
  differing=$(compare -metric AE "$WORK/region.png" "$3" null: 2>&1 || true)
  [ "$differing" = "0" ]
}

press() { xdotool key --delay 60 "$@"; }

# game_windows_shown N: waits until the game shows N windows (the main window, open menus, boxes).
game_windows_shown() { wait_until 10000 eval '[ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -eq '"$1"' ]'; }

# choose_front_color N: Options, Front Color, the Nth theme (1 Orange, 2 Blue, 3 Green), by keys:
# File menu, across to Options (Select Tiles lit), down to Front Color, into its submenu.
choose_front_color() {
  press alt+f
  game_windows_shown 2 || fail "the File menu did not open"
  press Right Down Down Right
  game_windows_shown 3 || fail "the Front Color submenu did not open"
  local downs=$(( $1 - 1 ))
  for (( ; downs > 0; downs-- )); do press Down; done
  press Return
  game_windows_shown 1 || fail "the menus did not close"
}

# The number strip of a theme showing value as its seven digits.
expected_number() {
  local strip=$1 value=$2 out=$3 digits=() d
  local text
  text=$(printf '%07d' "$value")
  for (( i = 0; i < 7; i++ )); do
    d=${text:i:1}
    convert "$strip" -crop "25x25+$(( d * 25 ))+0" +repage "$WORK/digit$i.png"
    digits+=("$WORK/digit$i.png")
  done
  convert "${digits[@]}" +append "$out"
}

# close_game: asks the window to close like a close box and waits for the exit status.
close_game() {
  "$KLOTZFALL_XCLOSE" "$GAME_WINDOW" || fail "could not send the close request"
  wait_for_exit
}
wait_for_exit() {
  wait_until 10000 game_has_exited || fail "the game did not exit"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
}
game_has_exited() { ! kill -0 "$GAME_PID" 2>/dev/null || [ "$(ps -o stat= -p "$GAME_PID" | cut -c1)" = Z ]; }

# The game-over box, once the game has ended.
box_window() { xdotool search --onlyvisible --name "^$(as_pattern "$GAME_OVER_TITLE")\$" 2>/dev/null | head -n1; }
# A title as xdotool's pattern for exactly it.
as_pattern() { sed 's/[].[*^$()+?{}|\\]/\\&/g' <<<"$1"; }
box_open() { [ -n "$(box_window)" ]; }
# A drop of the loop that fills the well (fill_the_well in common.sh): Space through XTEST, press
# and release alike. xdotool's --window picks XTEST or a sent event per event by the focus, so a
# box taking the focus between the two left the server's Space down, and its repeats then reached
# the box, where a button takes no repeated key.
drop_piece() { press space; }
scores_open() { [ -n "$(scores_window)" ]; }
# play_to_game_over: drops at the spawn column until the game-over box is open and the game has
# stopped behind it; BOX is then the box's window and BOX_TITLE its title bar's height.
#
# While the box is open the game is stopped: the well above the box, where new pieces would
# appear and fall, settles and stays. (The box itself, drawn over the board, is left out: it may
# still be painting.) The ended game's last board may come with a paint once the box is up.
#
# A piece that lands by itself can still end the game just as a paced Space is sent: that Space
# then closes the box at once, which is no fault of the game. The next game over is played to.
BOX="" BOX_TITLE=0
play_to_game_over() {
  local attempt box_x box_y above_box seen
  for attempt in 1 2 3; do
    fill_the_well || fail "the well filled up but no game-over box appeared"
    seen=$(now_ms)
    BOX=$(box_window)
    read -r box_x box_y _ BOX_TITLE < <(frame_origin "$BOX")
    trace "box open, attempt $attempt"
    note "game-over box $(window_field "$BOX" Width) x $(window_field "$BOX" Height), frame at ($box_x, $box_y)"
    above_box=$(( box_y - VIEW_Y - MENU_HEIGHT ))
    (( above_box > 60 )) || above_box=60
    if wait_until 4000 board_frozen "$above_box" && box_open; then
      past_box_quiet "$seen"
      return 0
    fi
    trace "frozen check failed: box $(box_open && echo open || echo gone)"
    box_open && fail "the game went on behind the game-over box"
    (( attempt < 3 )) || fail "a Space of the drops closed the game-over box three times"
    note "a Space of the drops reached the game-over box and closed it; playing to the next game over"
  done
}
# The table of the best ten, which follows the game-over box of a game that entered it.
scores_window() { xdotool search --onlyvisible --name "^$(as_pattern "$SCORES_TITLE")\$" 2>/dev/null | head -n1; }
# close_following_scores: waits for the table after the box, gives it the keys and closes it with
# Return, as a player who only reads it would; SCORES_SHOT is then a screenshot with it open.
SCORES_SHOT=""
close_following_scores() {
  local scores seen
  wait_until 5000 eval '[ -n "$(scores_window)" ]' || fail "no table of the best ten followed the game-over box"
  seen=$(now_ms)
  scores=$(scores_window)
  wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$scores" ]' || focus_window "$scores"
  SCORES_SHOT="$WORK/scores-$(now_ms).png"
  import -window root "$SCORES_SHOT"
  past_box_quiet "$seen"
  press Return
  wait_until 5000 eval '[ -z "$(scores_window)" ]' || fail "Return did not close the table of the best ten"
}
# start_on_a_kept_game POINTS [NAME=VALUE...]: Keep Game on and a kept game of POINTS (kept_game_text)
# in the settings folder, then the game (with that environment), which shows it paused; P lets it
# go on, and it ends by itself: BOX is then the game-over box, taking keys, as after play_to_game_over.
# PAUSE_PICTURE is the pause picture of the game's language, the English one unless set.
start_on_a_kept_game() {
  mkdir -p "$(dirname "$SETTINGS_FILE")"
  printf '[General]\nKeepGame=1\n' >"$SETTINGS_FILE"
  kept_game_text "$1" >"$(dirname "$SETTINGS_FILE")/Klotzfall.game"
  shift
  start_game "$@"
  local paused=${PAUSE_PICTURE:-$BITMAPS/161.png}
  wait_until 5000 eval 'shoot && region_is_picture 0 100 "$paused"' || fail "the kept game does not show paused"
  press p
  wait_until 10000 box_open || fail "the kept game did not end after P"
  local seen
  seen=$(now_ms)
  BOX=$(box_window)
  past_box_quiet "$seen"
}
# give_keys_to_box: the box has the keys, given by the desktop or, if not, handed to it.
give_keys_to_box() {
  wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$BOX" ]' || focus_window "$BOX"
}
