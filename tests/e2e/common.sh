# The few helpers every end-to-end library shares: messages, polling, the board's motion and the
# drops that fill the well. Sourced by lib.sh (X) and wayland-lib.sh (sway).

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "e2e: $*" >&2; }
# A timed line in the test's own log, kept with the screenshots when the test fails.
trace() { echo "$(date +%T.%3N) $*" >>"$WORK/trace.log"; }

now_ms() { date +%s%3N; }
# until_ms TIME_MS: returns once the clock has reached that time. Only for what cannot be polled for:
# that something has not happened by then.
until_ms() { while (( $(now_ms) < $1 )); do sleep 0.05; done; }
# The game waits this long after the game-over box closed for the activation to come back to its
# window, and pauses unless it has: read from the rule itself.
hand_back_grace_ms() {
  local ms
  ms=$(sed -n 's/.*kHandBackGraceMs = \([0-9]*\);.*/\1/p' "$KLOTZFALL_SOURCE/control/ActivationRule.h")
  [ -n "$ms" ] || fail "no kHandBackGraceMs in control/ActivationRule.h"
  echo "$ms"
}
# The game-over box and the table after it take no key in their first moments: read from the rule.
box_quiet_ms() {
  local ms
  ms=$(sed -n 's/.*kQuietMs = \([0-9]*\);.*/\1/p' "$KLOTZFALL_SOURCE/control/BoxKeys.h")
  [ -n "$ms" ] || fail "no kQuietMs in control/BoxKeys.h"
  echo "$ms"
}
# past_box_quiet SEEN_MS: returns once a box that was open at SEEN_MS takes keys.
past_box_quiet() { until_ms $(( $1 + $(box_quiet_ms) + 50 )); }
# changed_left BEFORE AFTER: the left edge, in pixels, of what differs between two pictures of the
# same place; nothing when they are the same.
changed_left() {
  local box
  box=$(convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 3% -format '%@' info:)
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+ ]] && (( BASH_REMATCH[1] > 0 )) && echo "${BASH_REMATCH[3]}"
}

# wait_until TIMEOUT_MS COMMAND...: polls the command until it succeeds.
wait_until() {
  local timeout=$1; shift
  local deadline=$(( $(now_ms) + timeout ))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The board, read from the library's own screenshot (shoot, region_signature): whether it changes.
# DEPTH limits the look to the well's top rows, down to that many pixels (all 500 by default).
# TOP_OF_WELL is the part above any box of the game's, where a new piece appears and falls.
TOP_OF_WELL=100
# board_differs_from SIGNATURE [DEPTH]
board_differs_from() { shoot && [ "$(region_signature 0 0 300 "${2:-500}")" != "$1" ]; }
# board_moves [TIMEOUT_MS [DEPTH]]: polls until the board differs from what it shows now.
board_moves() {
  local before
  shoot; before=$(region_signature 0 0 300 "${2:-500}")
  wait_until "${1:-5000}" board_differs_from "$before" "${2:-500}"
}
# shoot_with COMMAND...: takes a screenshot into $SHOT with the command given the file to write,
# retried a few times: a shot that failed must not leave an older one in its place.
shoot_with() {
  local try fresh="${SHOT%.png}.new.png"
  for try in 1 2 3 4 5; do
    if "$@" "$fresh" 2>>"$WORK/shoot.log" && [ -s "$fresh" ]; then
      mv -f "$fresh" "$SHOT"
      return 0
    fi
    trace "screenshot $try failed"
    sleep 0.2
  done
  fail "no screenshot could be taken: $(tail -n 3 "$WORK/shoot.log")"
}
# board_frozen [DEPTH]: the board stays the same for longer than several ticks. Its two stills stay
# beside the screenshot, for a look when a test fails.
board_frozen() {
  local before
  shoot; before=$(region_signature 0 0 300 "${1:-500}")
  cp "$SHOT" "${SHOT%.png}-frozen-before.png"
  sleep 0.4
  shoot
  cp "$SHOT" "${SHOT%.png}-frozen-after.png"
  [ "$(region_signature 0 0 300 "${1:-500}")" = "$before" ]
}

# kept_game_text POINTS: a kept game of that score (a row removed for every 10 points, as the
# score's rule asks) whose well is full but for its top two rows and one column: its piece rests
# at the top, lands at the first tick and the next has no room. A game that ends with points by
# itself, with no key (the drops of the tests never score, and a Space sent as a game ends may
# close its box), and so one that enters the table of the best ten.
kept_game_text() {
  printf 'Klotzfall game 1\nscore=%s\nrows=%s\nticks=0\nfall=2\nkind=1\nnextkind=0\nx=60\ny=0\n' "$1" $(( $1 / 10 ))
  local row
  for row in 1 2; do echo 'board=#.............#'; done
  for row in $(seq 22); do echo 'board=#333333333333.#'; done
  echo 'board=###############'
  printf 'piece=%s\n' 22... 22... ..... ..... .....
  printf 'nextpiece=%s\n' 1111. ..... ..... ..... .....
}

# fill_the_well: drops pieces at the spawn column until the game-over box is open. Each library
# gives it box_open and scores_open (whether that window is shown) and drop_piece (Space to the
# game).
#
# Space on the box's OK would close it, and Qt hands a key to the window that has its focus,
# whichever window the desktop names: so each drop waits until the one before has been taken and
# the game goes on (a new piece appears at the top of the well and falls there), or the box is
# there. A game that is over stands still; the box, over the middle of the board, is not in the top
# rows. Two changes are asked for, the new piece's arrival and its fall: the landing of the last piece
# can reach the screen late, under load, and pass for the one change while the box is on its way.
box_or_falling() {
  box_open || stray_space_table || { board_moves 1000 "$TOP_OF_WELL" && ! box_open && board_moves 1500 "$TOP_OF_WELL"; }
}
# A Space of the drops that closed the box at once leaves the table of the best ten after it open:
# closed (by the library's close_following_scores), and the drops go on in the next game.
stray_space_table() {
  scores_open || return 1
  note "a Space of the drops closed the game-over box; closing the table after it"
  close_following_scores
  return 1
}
fill_the_well() {
  local before
  for _ in $(seq 60); do
    box_open && return 0
    shoot
    before=$(region_signature 0 0 300 "$TOP_OF_WELL")
    trace "drop"
    drop_piece
    wait_until 5000 eval 'box_open || board_differs_from "$before" "$TOP_OF_WELL"' || fail "Space did not drop the piece"
    wait_until 10000 box_or_falling || fail "the game stood still but no game-over box appeared"
  done
  wait_until 5000 box_open
}
