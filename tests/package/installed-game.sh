#!/usr/bin/env bash
# The game as a player gets it from the package: the command on the PATH starts, draws its first
# frame and exits with status 0 when its window is closed.
#   KLOTZFALL_XCLOSE=... KLOTZFALL_SOURCE=... installed-game.sh
export KLOTZFALL_BIN=/usr/bin/klotzfall
source "$(dirname "$0")/../e2e/lib.sh"

[ "$(command -v klotzfall)" = "$KLOTZFALL_BIN" ] || fail "klotzfall on the PATH is '$(command -v klotzfall)', not $KLOTZFALL_BIN"
[ -x "$(readlink -f "$KLOTZFALL_BIN")" ] || fail "$KLOTZFALL_BIN leads to no program"

start_xvfb
start_game
wait_until 10000 region_is_picture 325 5 "$BITMAPS/157.png" || fail "the New Game button is not drawn at view (325, 5)"
[ "$(region_colours 300 0 200 500)" -gt 20 ] || fail "the panel is blank"
note "the installed game drew its first frame"
close_game
