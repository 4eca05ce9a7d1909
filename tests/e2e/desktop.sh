#!/usr/bin/env bash
# What a window manager does to the window: it refuses a resize and a maximize (wmctrl), and the
# About box opens with a title bar over the game and gives the keys back when it closes.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
size="$(window_field "$GAME_WINDOW" Width) x $(window_field "$GAME_WINDOW" Height)"

# wmctrl talks to a window manager; on bare X there is none to ask.
if [ "$DESKTOP" != x11 ]; then
  wmctrl -i -r "$GAME_WINDOW" -e 0,-1,-1,800,700
  wmctrl -i -r "$GAME_WINDOW" -b add,maximized_vert,maximized_horz
  sleep 0.5
  [ "$(window_field "$GAME_WINDOW" Width) x $(window_field "$GAME_WINDOW" Height)" = "$size" ] ||
    fail "the window took a new size: $(window_field "$GAME_WINDOW" Width) x $(window_field "$GAME_WINDOW" Height)"
  xprop -id "$GAME_WINDOW" _NET_WM_STATE | grep -q MAXIMIZED && fail "the window is maximized"
  note "resize and maximize refused: still $size"
  ensure_focus
fi
board_moves || fail "no piece falls"

# Help, About Klotzfall...
about_window() { xdotool search --onlyvisible --name '^About Klotzfall \.\.\.$' 2>/dev/null | head -n1; }
press alt+h
game_windows_shown 2 || fail "the Help menu did not open"
press Return
wait_until 5000 eval '[ -n "$(about_window)" ]' || fail "no About box"
about=$(about_window)
read -r about_x about_y _ about_title < <(frame_origin "$about")
note "About box frame at ($about_x, $about_y), title bar $about_title"
(( about_x >= 0 && about_x < 500 && about_y >= 0 && about_y < 520 )) || fail "the About box is not over the game"
if [ "$DESKTOP" = openbox ]; then
  (( about_title >= 10 )) || fail "the About box has no title bar"
  read -r _ _ about_decorations _ < <(xprop -id "$about" -notype _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
  (( (about_decorations & 0x60) == 0 )) || fail "the About box asks for minimize or maximize buttons"
fi
wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$about" ]' || focus_window "$about"
press Escape
wait_until 5000 eval '[ -z "$(about_window)" ]' || fail "Escape did not close the About box"
# The box took the activation, so the game is paused; the keys are the game's again: P resumes.
ensure_focus
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$BITMAPS/161.png"' || fail "the About box did not pause the game"
press p
board_moves || fail "P after the About box did not resume the game"
close_game
