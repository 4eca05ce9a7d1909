#!/usr/bin/env bash
# On sway: F1 opens the help window with a title bar, over or beside the game; it takes the keys,
# which pauses the game. Switching windows through the compositor: back to the game keeps it
# paused until P; away to help pauses the running game, and back again keeps it paused.
# sway centres help over the game and raises the focused window, so the game's picture is
# looked at only while the game has the focus.
source "$(dirname "$0")/wayland-lib.sh"

start_sway
start_game
board_moves || fail "the first activation paused the game"

press -k F1
wait_until 5000 window_shown "Klotzfall Help" || fail "F1 opened no help window"
read -r help_x help_y help_width help_height help_title _ < <(window_info "Klotzfall Help")
read -r game_x game_y _ game_height _ _ < <(window_info Klotzfall)
note "help window $help_width x $help_height at ($help_x, $help_y), title bar $help_title; game at ($game_x, $game_y)"
(( help_title > 0 )) || fail "the help window has no title bar"
# Over or beside: the two share some of their height, and help starts no further right than
# just past the game's right edge.
(( help_y < game_y + game_height && game_y < help_y + help_height && help_x <= game_x + 500 + 50 )) ||
  fail "the help window is neither over nor beside the game"
wait_until 5000 window_focused "Klotzfall Help" || fail "the help window did not take the keys"

sway_do '[title="^Klotzfall$"]' focus
wait_until 5000 window_focused Klotzfall || fail "the compositor did not focus the game"
wait_until 5000 paused_shown || fail "opening help did not pause the game"
board_frozen || fail "coming back to the game resumed it without P"
press -k p
wait_until 5000 running_shown || fail "P did not resume the game"

sway_do '[title="^Klotzfall Help$"]' focus
wait_until 5000 window_focused "Klotzfall Help" || fail "the compositor did not focus help"
sway_do '[title="^Klotzfall$"]' focus
wait_until 5000 window_focused Klotzfall || fail "the compositor did not focus the game"
wait_until 5000 paused_shown || fail "switching to help and back did not leave the game paused"
board_frozen || fail "coming back to the game resumed it without P"

sway_do '[title="^Klotzfall Help$"]' kill
wait_until 5000 window_gone "Klotzfall Help" || fail "the help window did not close"
wait_until 5000 window_focused Klotzfall || fail "the keys did not come back to the game"
press -k p
wait_until 5000 running_shown || fail "P did not resume the game after help closed"
