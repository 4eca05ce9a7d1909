# The test's own sound server and what its null sink's monitor recorded, for the tests that listen
# to the game: source it after lib.sh (or its wine or sway twin) and set RECORDING to the raw
# recording's path; start_sound_server also needs PULSE_SOCKET.
for tool in pulseaudio parec pactl python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

# A server of its own, on its own socket, with nothing but a null sink: no device, no autospawn.
# SERVER_PID names it, for a test that stops or kills it.
start_sound_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=false -F /dev/null \
    --load="module-null-sink sink_name=klotzfall_null" \
    --load="module-native-protocol-unix socket=$PULSE_SOCKET auth-anonymous=1" >"$WORK/pulse.log" 2>&1 &
  SERVER_PID=$!
  HELPER_PIDS+=($SERVER_PID)
  wait_until 10000 eval 'PULSE_SERVER="unix:$PULSE_SOCKET" pactl info >/dev/null 2>&1' ||
    fail "the sound server did not start: $(tail -n 3 "$WORK/pulse.log")"
}

# The loudest sample recorded so far (16-bit, both channels), 0 for silence.
loudest() {
  python3 - "$RECORDING" <<'PY'
import array, sys
samples = array.array('h')
with open(sys.argv[1], 'rb') as f:
    data = f.read()
samples.frombytes(data[:len(data) - len(data) % 2])
print(max((abs(s) for s in samples), default=0))
PY
}
# The recording reaches the given length in bytes (it grows as the monitor is read).
recorded_at_least() { [ "$(stat -c %s "$RECORDING" 2>/dev/null || echo 0)" -ge "$1" ]; }
sound_heard() { [ "$(loudest)" -gt 300 ]; }
