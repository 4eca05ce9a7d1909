# What a screen reader sees, for the tests that read the running game through AT-SPI: a D-Bus
# session of the test's own with the accessibility bus in it, and accessibility.py on the game's
# tree. Source it before lib.sh, as
#   source "$(dirname "$0")/atspi.sh" SECONDS "$@"
# which runs the script again inside its session, bounded by SECONDS, or skips when a tool is missing.
ATSPI_HERE=$(dirname "${BASH_SOURCE[0]}")
PYTHON=/usr/bin/python3
if [ -z "${KLOTZFALL_A11Y_SESSION:-}" ]; then
  for tool in dbus-run-session dbus-send timeout; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed" >&2; exit 77; }
  "$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
  # The session bus lives as long as the test; the bound ends a session that never comes up.
  atspi_seconds=$1
  shift
  KLOTZFALL_A11Y_SESSION=1 exec timeout -k 5 "$atspi_seconds" dbus-run-session -- bash "$0" "$@"
fi

# The launcher owns org.a11y.Bus on the session bus and starts the accessibility bus behind it.
# Only its owner is asked: a call to the name before the launcher holds it would make the session
# bus start a launcher of its own, with the environment from before lib.sh, whose socket in the
# real home is shared by every test that runs at the same time.
bus_address() {
  dbus-send --session --print-reply=literal --reply-timeout=1000 --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true &&
    dbus-send --session --print-reply=literal --reply-timeout=1000 --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null | grep -q .
}
start_accessibility_bus() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "dbus-run-session gave no session bus"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_until 10000 bus_address || fail "the accessibility bus did not answer: $(cat "$WORK/at-spi.log")"
}

# at_spi COMMAND ROLE NAME...: accessibility.py on the game's tree; its complaints go to a log of their own.
at_spi() { timeout -k 2 40 "$PYTHON" "$ATSPI_HERE/accessibility.py" "$@" 2>>"$WORK/at-spi-client.log"; }
