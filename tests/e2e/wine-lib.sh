# Shared by the end-to-end tests of the installed Windows game: lib.sh's private Xvfb, screenshots,
# keys and pixel checks, with the game started under wine64 from where the installer put it, and
# the registry read and written with wine's own reg. Source it; it cleans up on exit, this
# prefix's wine programs first.
# scripts/windows-e2e runs these tests in order and gives them, besides lib.sh's KLOTZFALL_SOURCE
# and KLOTZFALL_XCLOSE: WINEPREFIX (a prefix of the stage's own), KLOTZFALL_SETUP (the installer)
# and KLOTZFALL_FILE_LIST (the shipped files, one a line).

: "${WINEPREFIX:?the wine prefix of the stage}"
: "${KLOTZFALL_SETUP:?path of klotzfall-<version>-setup.exe}"
: "${KLOTZFALL_FILE_LIST:?path of the list of shipped files}"
# The launcher of the installed game takes the binary's place once lib.sh has made the test's folder.
KLOTZFALL_BIN=${KLOTZFALL_BIN:-later}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KLOTZFALL_SOURCE/scripts/lib/wine.sh"
wine_environment "$WINEPREFIX"

# A program's view of the settings; the stored keys below it are the original design's.
SETTINGS_KEY='HKCU\Software\Orvane\Klotzfall'
UNINSTALL_KEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\Klotzfall'
# The uninstaller copies itself to the temporary folder, starts that copy and returns at once; the
# copy removes the files and keys a few seconds later.
UNINSTALL_WAIT_MS=60000

# The game, its windows and wine's own programs of this prefix go before the display does.
wine_cleanup() {
  local status=$?
  set +e
  stop_wine
  (exit "$status")
  cleanup
}
trap wine_cleanup EXIT

# The game places its frame at the top-left corner; under wine without a window manager that
# leaves the client area's first column at x = -1, off the screen. The view is moved onto the
# screen, so that every pixel of it can be compared.
locate_view() {
  VIEW_X=$(window_field "$GAME_WINDOW" 'Absolute upper-left X')
  VIEW_Y=$(window_field "$GAME_WINDOW" 'Absolute upper-left Y')
  (( VIEW_X >= 0 && VIEW_Y >= 0 )) && return 0
  note "the client area is at ($VIEW_X, $VIEW_Y), partly off the screen; moved onto it"
  xdotool windowmove "$GAME_WINDOW" $(( VIEW_X < 0 ? 0 : VIEW_X )) $(( VIEW_Y < 0 ? 0 : VIEW_Y ))
  wait_until 5000 eval '(( $(window_field "$GAME_WINDOW" "Absolute upper-left X") >= 0 && $(window_field "$GAME_WINDOW" "Absolute upper-left Y") >= 0 ))' ||
    fail "the client area could not be moved onto the screen"
  VIEW_X=$(window_field "$GAME_WINDOW" 'Absolute upper-left X')
  VIEW_Y=$(window_field "$GAME_WINDOW" 'Absolute upper-left Y')
}

# run_wine PROGRAM ARGUMENT...: a Windows program to its end within a bounded wait; its output
# with Windows' line ends made plain.
run_wine() {
  local status=0
  timeout 120 "$wine" "$@" </dev/null >"$WORK/wine.out" 2>>"$WORK/wine.log" || status=$?
  tr -d '\r' <"$WORK/wine.out"
  return "$status"
}
# unix_path WINDOWS-PATH: through drive_c rather than wine's drive links, as find names it.
unix_path() { realpath -m "$(run_wine winepath -u "$1")"; }

# registry_value KEY [NAME]: the data of a value (the key's default value without a name), or
# nothing and failure when the key or the value is not there.
registry_value() {
  local shown
  if [ $# -gt 1 ]; then shown=$(run_wine reg query "$1" /v "$2") || return 1
  else shown=$(run_wine reg query "$1" /ve) || return 1; fi
  sed -n 's/^    [^ ].*    REG_[A-Z_]*    //p' <<<"$shown" | head -n1
}
# registry_has KEY: the key is there.
registry_has() { run_wine reg query "$1" >/dev/null; }
# setting KEY: a stored setting, read as the design keeps it: the default value of its own key
# below the game's root, as text.
setting() { registry_value "$SETTINGS_KEY\\$1"; }
# store_setting KEY TEXT: as a player's earlier game or another program would have left it.
store_setting() { run_wine reg add "$SETTINGS_KEY\\$1" /ve /t REG_SZ /d "$2" /f >/dev/null; }

# Whether the game keeps its settings in the registry: the settings unit's Windows store is
# there. Without it the game keeps nothing there; the tests of the registry then say so and are
# skipped (77), and the rest still runs.
registry_store_built() { grep -rqs RegSetValueExW "$KLOTZFALL_SOURCE/settings"; }
REGISTRY_MISSING="the settings unit has no registry store (settings/ calls no RegSetValueExW), so the game keeps no settings in the registry"

# forget_setting KEY: the setting back to its default, as if never chosen.
forget_setting() { run_wine reg delete "$SETTINGS_KEY\\$1" /f >/dev/null 2>&1 || true; }

# The shipped files, one a line, as the list names them.
shipped_files() { sed -e 's/\r$//' -e '/^[[:space:]]*$/d' -e '/^#/d' "$KLOTZFALL_FILE_LIST"; }

# INSTALLED (a Windows path) and INSTALLED_UNIX: where the current user's install went, from its
# entry in the programs list; the launcher then starts the game from there.
INSTALLED=""
INSTALLED_UNIX=""
use_installed_game() {
  INSTALLED=$(registry_value "HKCU\\$UNINSTALL_KEY" InstallLocation) ||
    fail "the programs list has no Klotzfall for the current user"
  INSTALLED_UNIX=$(unix_path "$INSTALLED")
  [ -f "$INSTALLED_UNIX/klotzfall.exe" ] || fail "no klotzfall.exe in $INSTALLED"
  KLOTZFALL_BIN="$WORK/klotzfall"
  printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$INSTALLED\\klotzfall.exe" >"$KLOTZFALL_BIN"
  chmod +x "$KLOTZFALL_BIN"
}

# run_uninstaller ROOT: the quiet uninstall that the programs list under ROOT names (the quoted
# uninstall.exe and its arguments), as a tool that removes programs runs it.
run_uninstaller() {
  local command program arguments
  command=$(registry_value "$1\\$UNINSTALL_KEY" QuietUninstallString) || fail "no quiet uninstall under $1"
  program=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$command")
  read -r -a arguments <<<"${command#\"$program\"}"
  [ -n "$program" ] || fail "the quiet uninstall under $1 is no quoted program: $command"
  run_wine "$program" "${arguments[@]}" >/dev/null || fail "the uninstaller $program did not start"
}

# Wine's server starts with the test's display in place: the windows of every program of the
# prefix go to the server its first program named.
start_wine_desktop() {
  start_xvfb
  stop_wine
  "$wineserver" -p
  run_wine wineboot >/dev/null
}

# exit_by_menu [KEY]: File > Exit, and the game's own exit status 0; KEY opens the File menu (Alt+F
# in English). Exit is the File menu's last item: Up from the first wraps to it.
exit_by_menu() {
  ensure_focus
  press "${1:-alt+f}"
  game_windows_shown 2 || fail "the File menu did not open"
  press Up Return
  wait_for_exit
}
