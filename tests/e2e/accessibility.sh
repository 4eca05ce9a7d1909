#!/usr/bin/env bash
# What a screen reader sees: the real game with Qt's AT-SPI bridge switched on, in a D-Bus session
# of the test's own. The New Game and Pause buttons are found by role and name in the game's tree
# and pressed through AT-SPI; the screen shows a new game, then the pause, and the well's new
# description is announced to a listener.
HERE=$(dirname "$0")
PYTHON=/usr/bin/python3
if [ -z "${KLOTZFALL_A11Y_SESSION:-}" ]; then
  for tool in dbus-run-session dbus-send timeout; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed" >&2; exit 77; }
  "$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
  # The session bus lives as long as the test; the bound ends a session that never comes up.
  KLOTZFALL_A11Y_SESSION=1 exec timeout -k 5 85 dbus-run-session -- bash "$0" "$@"
fi
source "$HERE/lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "dbus-run-session gave no session bus"

# The launcher owns org.a11y.Bus on the session bus and starts the accessibility bus behind it.
bus_address() {
  dbus-send --session --print-reply=literal --reply-timeout=1000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | grep -q .
}
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_until 10000 bus_address || fail "the accessibility bus did not answer: $(cat "$WORK/at-spi.log")"
}

# at_spi COMMAND ROLE NAME...: accessibility.py on the game's tree; its complaints go to a log of their own.
at_spi() { timeout -k 2 40 "$PYTHON" "$HERE/accessibility.py" "$@" 2>>"$WORK/at-spi-client.log"; }
well_says() { [ "$(at_spi describe canvas Well)" = "$1" ]; }
paused_picture_shown() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }
well_bottom_is() { shoot && [ "$(region_signature 20 380 260 100)" = "$1" ]; }
well_bottom_differs() { shoot && [ "$(region_signature 20 380 260 100)" != "$1" ]; }

start_xvfb
start_accessibility_bus
start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bottom of the well while the first piece is still near the top: what an empty well shows.
shoot
empty_bottom=$(region_signature 20 380 260 100)

for _ in 1 2 3; do press space; sleep 0.2; done
wait_until 3000 well_bottom_differs "$empty_bottom" || fail "the dropped pieces did not land at the bottom"

at_spi press "push button" "New Game" || fail "pressing New Game through AT-SPI failed: $(tail -n 3 "$WORK/at-spi-client.log")"
wait_until 5000 well_bottom_is "$empty_bottom" || fail "New Game pressed through AT-SPI started no new game"
board_moves || fail "the new game does not run"
well_says "Score 0, best 0, running" || fail "the well says '$(at_spi describe canvas Well)'"
note "New Game pressed through AT-SPI: a new game runs"

# A screen reader hears the well's new description as the game pauses. Each press toggles the
# pause; the number of presses made before the first announcement tells which state it names.
heard=$(at_spi hear "push button" Pause Well) || fail "no announcement through AT-SPI: $(tail -n 3 "$WORK/at-spi-client.log")"
read -r presses announced <<<"$heard"
if (( presses % 2 == 1 )); then state=paused; else state=running; fi
[ "$announced" = "Score 0, best 0, $state" ] || fail "after $presses presses of Pause the well announced '$announced'"
[ "$state" = paused ] || at_spi press "push button" Pause || fail "pressing Pause through AT-SPI failed"
wait_until 3000 paused_picture_shown || fail "Pause pressed through AT-SPI shows no pause picture"
well_says "Score 0, best 0, paused" || fail "the paused well says '$(at_spi describe canvas Well)'"
note "Pause pressed through AT-SPI ($presses presses): the pause picture shows and '$announced' was announced"

close_game
