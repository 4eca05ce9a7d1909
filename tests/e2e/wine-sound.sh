#!/usr/bin/env bash
# The game's landing sound under wine reaches a real sound server: wine's PulseAudio driver
# (winepulse) plays what the game hands to Windows to a PulseAudio of the test's own with a null
# sink, whose monitor is recorded. While the first piece only falls the monitor stays silent; a
# drop lands it and its thud arrives.
source "$(dirname "$0")/wine-lib.sh"
source "$(dirname "$0")/sound-lib.sh"
# Wine puts a stand-in of each of its drivers into the prefix.
[ -f "$WINEPREFIX/drive_c/windows/system32/winepulse.drv" ] || fail "this wine has no PulseAudio driver (winepulse.drv)"

PULSE_SOCKET="$WORK/pulse"
RECORDING="$WORK/monitor.raw"


start_wine_desktop
use_installed_game
start_sound_server
: >"$RECORDING"
PULSE_SERVER="unix:$PULSE_SOCKET" parec --raw --format=s16le --channels=2 --rate=44100 \
  -d klotzfall_null.monitor "$RECORDING" 2>>"$WORK/pulse.log" &
HELPER_PIDS+=($!)
wait_until 5000 recorded_at_least 44100 || fail "nothing is recorded from the null sink's monitor"

start_game PULSE_SERVER="unix:$PULSE_SOCKET"
board_moves || fail "no piece falls"
# A second of falling, no landing yet: the monitor stays silent.
size=$(stat -c %s "$RECORDING")
wait_until 5000 recorded_at_least $(( size + 4 * 44100 )) || fail "the recording stopped"
sound_heard && fail "the game made a sound before any piece landed (loudest $(loudest))"

press space
wait_until 5000 sound_heard || fail "the landing's sound never reached the sound server (loudest $(loudest))"
note "the landing was heard at the monitor (loudest sample $(loudest))"
exit_by_menu
