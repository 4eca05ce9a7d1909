#!/usr/bin/env bash
# The game-over box closed with Return, and Help, About opened at once: the About box is another
# window of ours, not the box handing the activation back, so it pauses the new game as it takes
# the activation. About closes again at once, well within the second that a window manager is
# given to hand the activation back after the box: the pause must not wait for that second, nor
# depend on which window holds the activation once it is over. The game stays paused until P.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
play_to_game_over
give_keys_to_box
press Return
wait_until 5000 eval '! box_open' || fail "Return did not close the game-over box"
trace "box closed"
# Keys sent before the game has the focus back would reach no window.
wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ]' ||
  fail "the game did not get the keys back from the game-over box"
! scores_open || fail "a table of the best ten followed the box of a game of 0 points"

about_window() { xdotool search --onlyvisible --name '^About Klotzfall \.\.\.$' 2>/dev/null | head -n1; }
# Help, then About by its mnemonic: the open menu takes the second key.
press alt+h a
wait_until 5000 eval '[ -n "$(about_window)" ]' || fail "no About box"
about=$(about_window)
wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$about" ]' || focus_window "$about"
trace "About has the keys"
press Escape
wait_until 5000 eval '[ -z "$(about_window)" ]' || fail "Escape did not close the About box"
trace "About closed"
ensure_focus
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$BITMAPS/161.png"' || fail "the About box did not pause the game"
board_frozen || fail "the game resumed without P"
press p
board_moves || fail "P did not resume the game"
close_game
