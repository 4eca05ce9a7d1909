#!/usr/bin/env bash
# Options > Show Status Bar with the keyboard: the window grows by the bar and the view keeps its
# place and size; the bar shows what the game is at (a pause changes it, a tick of the clock too);
# it is stored as StatusBar=1, opens the next run with the bar, and once off gives back today's window.
source "$(dirname "$0")/lib.sh"

window_height() { window_field "$GAME_WINDOW" Height; }
# The bar's line, below the view, as far as the window goes.
bar_signature() { shoot && convert "$SHOT" -crop "500x$(( $(window_height) - MENU_HEIGHT - 500 ))+$VIEW_X+$(( VIEW_Y + MENU_HEIGHT + 500 ))" +repage -format '%#' info:; }
bar_colours() { convert "$SHOT" -crop "500x$(( $(window_height) - MENU_HEIGHT - 500 ))+$VIEW_X+$(( VIEW_Y + MENU_HEIGHT + 500 ))" +repage -format '%k' info:; }
bar_differs_from() { [ "$(bar_signature)" != "$1" ]; }
# Options is the second menu; Show Status Bar is chosen there by its mnemonic ("Show St&atus Bar"),
# wherever it stands in the menu.
flip_status_bar() {
  press alt+f
  game_windows_shown 2 || fail "the File menu did not open"
  press Right a
  game_windows_shown 1 || fail "the menus did not close"
}

start_xvfb
start_game
today=$(window_height)
menu=$MENU_HEIGHT
region_is_picture 325 5 "$BITMAPS/157.png" || fail "the New Game button is not in its place"

flip_status_bar
wait_until 5000 eval '[ "$(window_height)" -gt "$today" ]' || fail "the window did not grow by a status bar ($(window_height) against $today)"
bar=$(( $(window_height) - today ))
note "a status bar of $bar pixels"
(( bar >= 12 && bar <= 60 )) || fail "a status bar of $bar pixels is no line"
[ "$(window_field "$GAME_WINDOW" Width)" = 500 ] || fail "the window's width changed"
wait_until 5000 grep -q '^StatusBar=1' "$SETTINGS_FILE" || fail "StatusBar=1 was not written to $SETTINGS_FILE"
wait_until 5000 eval 'shoot && region_is_picture 325 5 "$BITMAPS/157.png"' || fail "the view moved under the bar"
board_moves || fail "the game stopped"
wait_until 5000 eval 'shoot && [ "$(bar_colours)" -gt 3 ]' || fail "the bar shows no text"
# Paused, the state's word joins the line and the clock stands.
before=$(bar_signature)
press p
wait_until 5000 bar_differs_from "$before" || fail "the bar did not change when the game paused"
paused=$(bar_signature)
board_frozen || fail "the game did not pause"
[ "$(bar_signature)" = "$paused" ] || fail "the bar changed while the game was paused"
press p
wait_until 5000 bar_differs_from "$paused" || fail "the bar did not change when the game went on"
close_game

# The next run opens with the bar, at the grown size.
start_game
# start_game takes all but the view for the menu line; the bar is part of it here.
MENU_HEIGHT=$menu
[ "$(window_height)" = "$(( today + bar ))" ] || fail "the second run opened at $(window_height) pixels, not $(( today + bar ))"
flip_status_bar
wait_until 5000 eval '[ "$(window_height)" = "$today" ]' || fail "without the bar the window is $(window_height) pixels high, not $today"
wait_until 5000 grep -q '^StatusBar=0' "$SETTINGS_FILE" || fail "StatusBar=0 was not written to $SETTINGS_FILE"
region_is_picture 325 5 "$BITMAPS/157.png" || fail "the view moved when the bar went"
close_game
