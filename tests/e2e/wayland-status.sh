#!/usr/bin/env bash
# On sway: Options > Show Status Bar with the keyboard grows the window by the bar while the view
# keeps its place, the bar changes with the pause, StatusBar=1 is stored, and off gives back the
# window's height.
source "$(dirname "$0")/wayland-lib.sh"

SETTINGS="$WORK/home/.config/Orvane/Klotzfall.conf"
window_height() { read -r _ _ _ h _ < <(window_info Klotzfall); echo "$h"; }
bar_signature() { shoot && region 0 500 500 "$(( $(window_height) - MENU_HEIGHT - 500 ))" -format '%#' info:; }
bar_differs_from() { [ "$(bar_signature)" != "$1" ]; }
# Show Status Bar is chosen in Options by its mnemonic ("Show St&atus Bar"), wherever it stands.
flip_status_bar() {
  press -M alt -k f -m alt
  wait_until 5000 file_menu_open || fail "Alt+F did not open the File menu"
  press -k Right -k a
}

start_sway
start_game
wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
today=$(window_height)
flip_status_bar
wait_until 5000 eval '[ "$(window_height)" -gt "$today" ]' || fail "the window did not grow by a status bar"
bar=$(( $(window_height) - today ))
note "a status bar of $bar pixels"
(( bar >= 12 && bar <= 60 )) || fail "a status bar of $bar pixels is no line"
wait_until 5000 grep -q '^StatusBar=1' "$SETTINGS" || fail "StatusBar=1 was not stored"
wait_until 5000 eval 'shoot && region_is_picture 325 5 "$BITMAPS/157.png"' || fail "the view moved under the bar"
board_moves || fail "the game stopped"
wait_until 5000 eval 'shoot && [ "$(region 0 500 500 "$bar" -format "%k" info:)" -gt 3 ]' || fail "the bar shows no text"
cp "$SHOT" "$RUNTIME/status-bar.png"
before=$(bar_signature)
press -k p
wait_until 5000 paused_shown || fail "P did not pause the game"
wait_until 5000 bar_differs_from "$before" || fail "the bar did not change when the game paused"
press -k p
wait_until 5000 running_shown || fail "P again did not resume the game"

flip_status_bar
wait_until 5000 eval '[ "$(window_height)" = "$today" ]' || fail "without the bar the window is $(window_height) pixels high, not $today"
wait_until 5000 grep -q '^StatusBar=0' "$SETTINGS" || fail "StatusBar=0 was not stored"
region_is_picture 325 5 "$BITMAPS/157.png" || fail "the view moved when the bar went"
sway_do '[title="^Klotzfall$"]' kill
wait_for_exit
