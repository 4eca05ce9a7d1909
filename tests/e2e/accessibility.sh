#!/usr/bin/env bash
# What a screen reader sees: the real game with Qt's AT-SPI bridge switched on, in a D-Bus session
# of the test's own. The New Game and Pause buttons are found by role and name in the game's tree
# and pressed through AT-SPI; the screen shows a new game, then the pause, and the well's new
# description is announced to a listener. With Options > Show Status Bar, the bar's line is read,
# and its change is announced as Pause is pressed.
source "$(dirname "$0")/atspi.sh" 85 "$@"
source "$(dirname "$0")/lib.sh"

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
well_says "Score 0, best 0, level 1, running" || fail "the well says '$(at_spi describe canvas Well)'"
note "New Game pressed through AT-SPI: a new game runs"

# A screen reader hears the well's new description as the game pauses. Each press toggles the
# pause; the number of presses made before the first announcement tells which state it names.
heard=$(at_spi hear "push button" Pause Well) || fail "no announcement through AT-SPI: $(tail -n 3 "$WORK/at-spi-client.log")"
read -r presses announced <<<"$heard"
if (( presses % 2 == 1 )); then state=paused; else state=running; fi
[ "$announced" = "Score 0, best 0, level 1, $state" ] || fail "after $presses presses of Pause the well announced '$announced'"
[ "$state" = paused ] || at_spi press "push button" Pause || fail "pressing Pause through AT-SPI failed"
wait_until 3000 paused_picture_shown || fail "Pause pressed through AT-SPI shows no pause picture"
well_says "Score 0, best 0, level 1, paused" || fail "the paused well says '$(at_spi describe canvas Well)'"
note "Pause pressed through AT-SPI ($presses presses): the pause picture shows and '$announced' was announced"

# Options > Show Status Bar by the keys: its mnemonic ("Show St&atus Bar") in Options.
press alt+f
game_windows_shown 2 || fail "the File menu did not open"
press Right a
game_windows_shown 1 || fail "the menus did not close"
line_pattern='^label: Level 1, Rows 0, Time 00:[0-9][0-9], Paused$'
bar_reads_paused() { at_spi children "status bar" Status | grep -Eq "$line_pattern"; }
wait_until 10000 bar_reads_paused ||
  fail "the status bar reads '$(at_spi children "status bar" Status)', not a paused game's line"
heard=$(at_spi hear-name "push button" Pause Status) || fail "no change of the status bar announced: $(tail -n 3 "$WORK/at-spi-client.log")"
read -r presses announced <<<"$heard"
if (( presses % 2 == 1 )); then expected='^Level 1, Rows 0, Time 00:[0-9][0-9]$'; else expected=', Paused$'; fi
grep -Eq "$expected" <<<"$announced" || fail "after $presses presses of Pause the status bar announced '$announced'"
note "the status bar read as '$(at_spi children "status bar" Status)'; after $presses presses '$announced' was announced"

close_game
