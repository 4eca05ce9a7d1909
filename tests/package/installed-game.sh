#!/usr/bin/env bash
# The game as a player gets it from the package: the command on the PATH starts, draws its first
# frame, finds the licence it was installed with for the About box, and exits with status 0 when
# its window is closed.
#   KLOTZFALL_XCLOSE=... KLOTZFALL_SOURCE=... installed-game.sh
export KLOTZFALL_BIN=/usr/bin/klotzfall
source "$(dirname "$0")/../e2e/lib.sh"

[ "$(command -v klotzfall)" = "$KLOTZFALL_BIN" ] || fail "klotzfall on the PATH is '$(command -v klotzfall)', not $KLOTZFALL_BIN"
[ -x "$(readlink -f "$KLOTZFALL_BIN")" ] || fail "$KLOTZFALL_BIN leads to no program"

start_xvfb
# Its warnings in the log: one says when the licence file cannot be read.
start_game QT_LOGGING_RULES=klotzfall.warning=true
wait_until 10000 region_is_picture 325 5 "$BITMAPS/157.png" || fail "the New Game button is not drawn at view (325, 5)"
[ "$(region_colours 300 0 200 500)" -gt 20 ] || fail "the panel is blank"
note "the installed game drew its first frame"

shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
# Help, About; Tab from OK reaches the Licence button.
press alt+h a
wait_until 5000 eval '[ -n "$(shown "^About Klotzfall \.\.\.\$")" ]' || fail "no About box"
about=$(shown "^About Klotzfall \.\.\.\$")
wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$about" ]' || focus_window "$about"
press Tab space
wait_until 5000 eval '[ -n "$(shown "^Licence\$")" ]' || fail "the Licence button opened no window"
! grep -i "licence file" "$WORK/game.log" || fail "the installed game did not find its LICENSE"
licence=$(shown "^Licence\$")
wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$licence" ]' || focus_window "$licence"
press Escape
wait_until 5000 eval '[ -z "$(shown "^Licence\$")" ]' || fail "Escape did not close the licence window"
wait_until 3000 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$about" ]' || focus_window "$about"
press Escape
wait_until 5000 eval '[ -z "$(shown "^About Klotzfall \.\.\.\$")" ]' || fail "Escape did not close the About box"
note "the installed game showed its LICENSE"
close_game
