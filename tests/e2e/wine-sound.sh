#!/usr/bin/env bash
# The game's landing sound under wine reaches a real sound server: wine's PulseAudio driver
# (winepulse) plays what the game hands to Windows to a PulseAudio of the test's own with a null
# sink, whose monitor is recorded. While the first piece only falls the monitor stays silent; a
# drop lands it and its thud arrives.
source "$(dirname "$0")/wine-lib.sh"

for tool in pulseaudio parec pactl python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
# Wine puts a stand-in of each of its drivers into the prefix.
[ -f "$WINEPREFIX/drive_c/windows/system32/winepulse.drv" ] || fail "this wine has no PulseAudio driver (winepulse.drv)"

PULSE_SOCKET="$WORK/pulse"
RECORDING="$WORK/monitor.raw"

# A server of its own, on its own socket, with nothing but a null sink: no device, no autospawn.
start_sound_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=false -F /dev/null \
    --load="module-null-sink sink_name=klotzfall_null" \
    --load="module-native-protocol-unix socket=$PULSE_SOCKET auth-anonymous=1" >"$WORK/pulse.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_until 10000 eval 'PULSE_SERVER="unix:$PULSE_SOCKET" pactl info >/dev/null 2>&1' ||
    fail "the sound server did not start: $(tail -n 3 "$WORK/pulse.log")"
}
# The loudest sample recorded so far (16-bit, both channels), 0 for silence.
loudest() {
  python3 - "$RECORDING" <<'EOF'
import array, sys
samples = array.array('h')
with open(sys.argv[1], 'rb') as f:
    data = f.read()
samples.frombytes(data[:len(data) - len(data) % 2])
print(max((abs(s) for s in samples), default=0))
EOF
}
recorded_at_least() { [ "$(stat -c %s "$RECORDING" 2>/dev/null || echo 0)" -ge "$1" ]; }
sound_heard() { [ "$(loudest)" -gt 300 ]; }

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
