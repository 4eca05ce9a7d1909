#!/usr/bin/env bash
# On sway: the game-over box closed with Return, and Help, About opened at once: the About box is
# another window of ours, not the box handing the keys back, so it pauses the new game as it takes
# them. About closes again at once, well within the second that the compositor is given to hand
# the keys back after the box: the pause must not wait for that second, nor depend on which window
# has the keys once it is over. The game stays paused until P.
source "$(dirname "$0")/wayland-lib.sh"

start_sway
start_game
# As in wayland-game-over.sh: a start-up left paused under heavy load is not what this test checks.
wait_until 5000 window_focused Klotzfall || fail "the game never had the keys"
if paused_shown; then note "the game started paused: P"; press -k p; fi

play_to_game_over
wait_until 5000 window_focused "Game Over." || fail "the game-over box did not take the keys"
press -k Return
wait_until 5000 window_gone "Game Over." || fail "Return did not close the game-over box"
trace "box closed"
# Keys sent before the game has the focus back would reach no window.
wait_until 3000 window_focused Klotzfall || fail "the game did not get the keys back from the game-over box"
window_gone Scores || fail "a table of the best ten followed the box of a game of 0 points"

about="About Klotzfall ..."
# Help, then About by its mnemonic: the open menu takes the second key.
press -M alt -k h -m alt -k a
wait_until 5000 window_focused "$about" || fail "no About box took the keys"
trace "About has the keys"
press -k Escape
wait_until 5000 window_gone "$about" || fail "Escape did not close the About box"
trace "About closed"
wait_until 5000 window_focused Klotzfall || fail "the keys did not come back to the game"
wait_until 5000 paused_shown || fail "the About box did not pause the game"
board_frozen || fail "the game resumed without P"
press -k p
wait_until 5000 running_shown || fail "P did not resume the game"
