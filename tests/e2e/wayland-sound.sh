#!/usr/bin/env bash
# The game's sound on headless sway: a PulseAudio of the session's own, with a null sink, on the
# socket the client library looks for in the session's runtime folder, as a desktop's own server.
# While a piece only falls nothing is heard; a drop's thud arrives at the monitor, played through
# the PulseAudio client with neither Qt Multimedia nor Qt Network in the process.
source "$(dirname "$0")/wayland-lib.sh"
source "$(dirname "$0")/sound-lib.sh"
# The game finds its sound module beside itself; a copy run as the session's user needs one too.
MODULE="$(dirname "$KLOTZFALL_BIN")/libklotzfall-sound.so"
[ -f "$MODULE" ] || fail "no sound module beside $KLOTZFALL_BIN"
[ "$GAME_BIN" = "$KLOTZFALL_BIN" ] || install -m 755 "$MODULE" "$(dirname "$GAME_BIN")/"

# Written by the session's user, in its runtime folder.
RECORDING="$RUNTIME/monitor.raw"

start_sway
run=()
session_command run pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no -F /dev/null \
  --load="module-null-sink sink_name=klotzfall_null" --load="module-native-protocol-unix"
"${run[@]}" >"$WORK/pulse.log" 2>&1 &
SERVER_PID=$!
wait_until 10000 session pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(tail -n 3 "$WORK/pulse.log")"
session_command run parec --raw --format=s16le --channels=2 --rate=44100 -d klotzfall_null.monitor "$RECORDING"
"${run[@]}" 2>>"$WORK/pulse.log" &
RECORDER_PID=$!
# Ended before the session's clean-up, which knows only the compositor and the game.
finish() {
  local status=$?
  kill "$RECORDER_PID" "$SERVER_PID" 2>/dev/null
  wait "$RECORDER_PID" "$SERVER_PID" 2>/dev/null
  (exit "$status")
  cleanup
}
trap finish EXIT
wait_until 5000 recorded_at_least 44100 || fail "nothing is recorded from the null sink's monitor"

start_game
board_moves || fail "no piece falls"
size=$(stat -c %s "$RECORDING")
wait_until 5000 recorded_at_least $(( size + 4 * 44100 )) || fail "the recording stopped"
sound_heard && fail "the game made a sound before any piece landed (loudest $(loudest))"

press -k space
wait_until 5000 sound_heard || fail "the landing's sound never reached the sound server (loudest $(loudest))"
note "the landing was heard at the monitor (loudest sample $(loudest))"
grep -q libpulse "/proc/$GAME_PID/maps" || fail "the sound was heard without the PulseAudio client loaded"
if grep -E 'libQt6(Multimedia|Network)' "/proc/$GAME_PID/maps"; then fail "Qt Multimedia or Qt Network is loaded"; fi
sway_do '[title="^Klotzfall$"]' kill
wait_for_exit
