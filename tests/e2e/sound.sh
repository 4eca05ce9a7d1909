#!/usr/bin/env bash
# The game's sounds reach a real sound server: a PulseAudio of the test's own with a null sink,
# whose monitor is recorded. While pieces only fall nothing is played; a drop lands the piece and
# its thud arrives at the monitor. With the sound switched off in the settings file, a drop stays
# silent and the sound system is not loaded, until Options > Sound turns it on and the next landing is
# heard. The sound system loads after the first frame, so this is also the proof that it does.
# After a landing was heard, the server is killed, or stopped so that it never answers again: the
# game plays on, drops more pieces and closes at once all the same.
#   sound.sh on | off | killed | stopped
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sound-lib.sh"

switch=${1:-on}

PULSE_SOCKET="$WORK/pulse"
RECORDING="$WORK/monitor.raw"
RECORDER_PID=""
SERVER_PID=""
# A stopped server would not hear the clean-up's kill.
finish() {
  local status=$?
  if [ -n "$SERVER_PID" ]; then kill -CONT "$SERVER_PID" 2>/dev/null || true; fi
  (exit "$status")
  cleanup
}
trap finish EXIT


start_xvfb
start_sound_server
if [ "$switch" = off ]; then
  mkdir -p "$(dirname "$SETTINGS_FILE")"
  # The stored number is the switch's field as it stands, so 1 is off (docs/architecture.md, "Quirks").
  printf '[General]\nSoundOn=1\n' >"$SETTINGS_FILE"
fi
: >"$RECORDING"
PULSE_SERVER="unix:$PULSE_SOCKET" parec --raw --format=s16le --channels=2 --rate=44100 \
  -d klotzfall_null.monitor "$RECORDING" 2>>"$WORK/pulse.log" &
RECORDER_PID=$!
HELPER_PIDS+=($RECORDER_PID)
wait_until 5000 recorded_at_least 44100 || fail "nothing is recorded from the null sink's monitor"

start_game PULSE_SERVER="unix:$PULSE_SOCKET"
board_moves || fail "no piece falls"
# A second of falling, no landing yet: the monitor stays silent.
size=$(stat -c %s "$RECORDING")
wait_until 5000 recorded_at_least $(( size + 4 * 44100 )) || fail "the recording stopped"
sound_heard && fail "the game made a sound before any piece landed (loudest $(loudest))"

press space
if [ "$switch" != off ]; then
  wait_until 5000 sound_heard || fail "the landing's sound never reached the sound server (loudest $(loudest))"
  note "the landing was heard at the monitor (loudest sample $(loudest))"
  # Played through the sound server's own client library, with no multimedia framework beside it.
  grep -q libpulse "/proc/$GAME_PID/maps" || fail "the sound was heard without the PulseAudio client loaded"
  if grep -E 'libQt6(Multimedia|Network)' "/proc/$GAME_PID/maps"; then fail "Qt Multimedia or Qt Network is loaded"; fi
  if [ "$switch" != on ]; then
    if [ "$switch" = killed ]; then kill -KILL "$SERVER_PID"; else kill -STOP "$SERVER_PID"; fi
    note "the sound server was $switch mid-game"
    for _ in 1 2 3; do
      board_moves || fail "the game stopped after the sound server was $switch"
      press space
    done
    board_moves || fail "the game stopped after the drops"
    start=$(now_ms)
    close_game
    note "closed $(( $(now_ms) - start )) ms after the close request"
  fi
else
  size=$(stat -c %s "$RECORDING")
  wait_until 5000 recorded_at_least $(( size + 8 * 44100 )) || fail "the recording stopped"
  sound_heard && fail "with the sound off, the landing was heard (loudest $(loudest))"
  # Muted, the sound system has not even been loaded.
  grep -E 'libklotzfall-sound|libpulse' "/proc/$GAME_PID/maps" && fail "the sound system was loaded with the sound off"
  # Options > Sound (File, across to Options, then its mnemonic, "S&ound") turns it on; the next
  # landing loads the sound system and is heard.
  press alt+f
  game_windows_shown 2 || fail "the File menu did not open"
  press Right o
  game_windows_shown 1 || fail "the menus did not close"
  wait_until 5000 grep -q '^SoundOn=0$' "$SETTINGS_FILE" || fail "Options > Sound did not turn the sound on: $(cat "$SETTINGS_FILE")"
  board_moves || press p
  board_moves || fail "the game does not run after the menu"
  press space
  wait_until 5000 sound_heard || fail "after the sound was turned on, the landing was not heard (loudest $(loudest))"
  note "turned on from the menu, the landing was heard (loudest sample $(loudest))"
fi
[ -z "$GAME_PID" ] || close_game
