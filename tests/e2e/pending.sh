#!/usr/bin/env bash
# Another writer holds the settings file past the game's exit: the game closes all the same,
# leaves what waits, the kept game among it, in Klotzfall.pending beside the settings, and the
# next start, once the file is free, writes it and shows the kept game paused.
source "$(dirname "$0")/lib.sh"
: "${KLOTZFALL_SETTINGS_WRITER:?path of the settings helper}"

KEPT="$XDG_CONFIG_HOME/Orvane/Klotzfall.game"
PENDING="$XDG_CONFIG_HOME/Orvane/Klotzfall.pending"
mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[General]\nKeepGame=1\n' >"$SETTINGS_FILE"
paused_shown() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }

start_xvfb
start_game
board_moves || fail "no piece falls"
for drop in 1 2 3; do
  press space
  board_moves 5000 "$TOP_OF_WELL" || fail "no new piece fell after drop $drop"
done

# The other writer keeps the lock until its input ends.
mkfifo "$WORK/holder.in"
"$KLOTZFALL_SETTINGS_WRITER" "$XDG_CONFIG_HOME" hold <"$WORK/holder.in" >"$WORK/holder.out" 2>&1 &
HELPER_PIDS+=($!)
exec 7>"$WORK/holder.in"
wait_until 20000 grep -q holding "$WORK/holder.out" || fail "the other writer never held the lock"

start=$(now_ms)
close_game
note "the game closed $(( $(now_ms) - start )) ms after the close request, the file held"
[ ! -e "$KEPT" ] || fail "the kept game was written while the other writer held the lock"
grep -qx 'game Klotzfall game 1' "$PENDING" || fail "no kept game waits in $PENDING: $(cat "$PENDING" 2>&1)"
grep -q '^Best=\|^\[Scores\]' "$SETTINGS_FILE" && fail "the settings file was written while held"

exec 7>&-
wait_until 10000 eval '! kill -0 "${HELPER_PIDS[0]}" 2>/dev/null' || fail "the other writer did not let go"
start_game
wait_until 5000 paused_shown || fail "the game left at the busy exit does not show paused at the next start"
board_frozen || fail "the kept game moves before P"
[ ! -e "$PENDING" ] || fail "the start left $PENDING in place"
[ ! -e "$KEPT" ] || fail "the start left the kept file in place"
close_game
kept_again() { [ "$(head -n1 "$KEPT" 2>/dev/null)" = "Klotzfall game 1" ]; }
kept_again || fail "the resumed game was not kept again at its close"
