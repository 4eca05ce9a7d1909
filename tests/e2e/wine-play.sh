#!/usr/bin/env bash
# The installed game under wine, played as on Linux: a best score that an earlier game left in
# the registry shows on the first frame, which is the pictures pixel for pixel at 1x; Left walks
# the piece to the wall and Space drops it there; P pauses and resumes; drops fill the well to
# the "Game Over." box, and after it (a game of 0 points enters no table of the best ten, so none
# follows) a new game starts; a theme is
# chosen from the menu; File > Exit ends the game with status 0. Then the registry holds what the
# original design keeps, each setting the default value of its own key as decimal text.
source "$(dirname "$0")/wine-lib.sh"

start_wine_desktop
use_installed_game
registry=0
registry_store_built && registry=1
best=0
if (( registry )); then
  store_setting Best 1234
  best=1234
else
  note "SKIPPED: the registry checks: $REGISTRY_MISSING"
fi

start_game
cp "$SHOT" "$WORK/first-frame.png"
[ "$(xdotool getwindowname "$GAME_WINDOW")" = Klotzfall ] || fail "the window is not called Klotzfall"
[ "$(window_field "$GAME_WINDOW" Width)" = 500 ] || fail "the client area is $(window_field "$GAME_WINDOW" Width) pixels wide, not 500"
(( MENU_HEIGHT >= 12 && MENU_HEIGHT <= 40 )) || fail "a menu line of $MENU_HEIGHT pixels"
# The Blue theme's panel where the pictures go: NEW, PAUSE, the Best and NEXT captions, the banner,
# the score 0 and the best score from the registry in the theme's digits.
for shown in "325 5 157" "325 60 160" "325 145 155" "305 225 158" "300 300 156"; do
  read -r x y id <<<"$shown"
  region_is_picture "$x" "$y" "$BITMAPS/$id.png" || fail "the first frame does not show picture $id at ($x, $y)"
done
expected_number "$BITMAPS/159.png" 0 "$WORK/score.png"
expected_number "$BITMAPS/159.png" "$best" "$WORK/best.png"
region_is_picture 312 115 "$WORK/score.png" || fail "the first frame's score is not 0000000"
region_is_picture 312 190 "$WORK/best.png" || fail "the first frame does not show the stored best score $best"
note "first frame: client area 500 x $(( 500 + MENU_HEIGHT )), the panel's pictures and the best score $best in place"
empty_bottom=$(region_signature 20 380 260 100)
# The two leftmost columns of the well's bottom, where only a piece walked to the wall lands.
empty_left=$(region_signature 20 380 40 100)

board_moves || fail "no piece falls"
press Left Left Left Left Left Left Left Left
press space
wait_until 3000 eval 'shoot && [ "$(region_signature 20 380 40 100)" != "$empty_left" ]' ||
  fail "Left and Space did not land the piece at the left wall"
note "Left walked the piece to the wall, Space dropped it"

press p
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$BITMAPS/161.png"' || fail "P shows no pause picture"
board_frozen || fail "the board moves while paused"
press p
wait_until 3000 eval 'shoot && ! region_is_picture 0 100 "$BITMAPS/161.png"' || fail "P again did not take the pause picture away"
board_moves || fail "P again did not resume the game"

play_to_game_over
give_keys_to_box
press Return
wait_until 5000 eval '! box_open' || fail "Return did not close the game-over box"
wait_until 5000 eval 'shoot && [ "$(region_signature 20 380 260 100)" = "$empty_bottom" ]' ||
  fail "no new game started on an empty well after the game over"
board_moves || fail "the new game does not run"
! scores_open || fail "a table of the best ten followed the box of a game of 0 points"
note "the game ended in the Game Over. box, and a new game runs"

choose_front_color 1
wait_until 5000 eval 'shoot && region_is_picture 325 5 "$BITMAPS/134.png"' || fail "the panel did not turn Orange"
exit_by_menu
note "File > Exit ended the game with status 0"

(( registry )) || exit 0
# The design's layout: one key per setting below the root, its default value REG_SZ decimal text.
shown=$(run_wine reg query "$SETTINGS_KEY" /s) || fail "no settings below $SETTINGS_KEY"
echo "$shown" >"$WORK/registry.txt"
note "the registry after the game: $(grep -c 'REG_' <<<"$shown") values"
sed 's/^/  /' <<<"$shown" >&2
[ "$(setting FontColor)" = 1 ] || fail "FontColor is '$(setting FontColor)', not 1 (Orange)"
[ "$(setting Best)" = 1234 ] || fail "a game of 0 points changed the best score 1234 to '$(setting Best)'"
grep -Eq '^    \(Default\)    REG_SZ    1$' < <(run_wine reg query "$SETTINGS_KEY\\FontColor" /ve) ||
  fail "FontColor's default value is not REG_SZ text"
for rank in $(seq 10); do
  row=$(setting "Scores\\$rank") || continue
  if [[ "$row" == "0 "* ]]; then fail "the game of 0 points entered the table as Scores\\$rank: $row"; fi
done
# Nothing of the game's settings lies in the values of the root itself: each has its key.
grep -q '^    ' < <(run_wine reg query "$SETTINGS_KEY") && fail "the root holds values of its own: $(run_wine reg query "$SETTINGS_KEY")"
exit 0
