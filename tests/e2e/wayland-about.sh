#!/usr/bin/env bash
# On sway: Help, About opens the About box with a title bar over the game; it takes the keys,
# which pauses the game; Escape closes it and the keys are the game's again: P resumes. The box
# covers the PAUSED picture while it is open, so the pause is looked at once it has closed.
source "$(dirname "$0")/wayland-lib.sh"

start_sway
start_game
board_moves || fail "no piece falls"

about="About Klotzfall ..."
press -M alt -k h -m alt
# Return before the menu is up would go to the game.
wait_until 5000 help_menu_open || fail "the Help menu did not open"
press -k Return
wait_until 5000 window_shown "$about" || fail "no About box"
read -r about_x about_y about_width about_height about_title _ < <(window_info "$about")
read -r game_x game_y _ game_height _ _ < <(window_info Klotzfall)
note "About box $about_width x $about_height at ($about_x, $about_y), title bar $about_title"
(( about_title > 0 )) || fail "the About box has no title bar"
(( about_x >= game_x && about_x + about_width <= game_x + 500 &&
   about_y >= game_y && about_y + about_height <= game_y + game_height )) || fail "the About box is not over the game"
wait_until 5000 window_focused "$about" || fail "the About box did not take the keys"

press -k Escape
wait_until 5000 window_gone "$about" || fail "Escape did not close the About box"
wait_until 5000 window_focused Klotzfall || fail "the keys did not come back to the game"
wait_until 5000 paused_shown || fail "the About box did not pause the game"
board_frozen || fail "closing the About box resumed the game without P"
press -k p
wait_until 5000 running_shown || fail "P after the About box did not resume the game"
