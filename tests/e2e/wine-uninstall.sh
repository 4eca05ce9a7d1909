#!/usr/bin/env bash
# The uninstaller that the programs list names, run as Windows runs it (quietly, returning at
# once while its copy in the temporary folder works): no file of the game's is left, neither in
# its folder nor in the Start menu, its programs-list entry is gone, and what the player's games
# left (the settings and scores in the registry, %APPDATA%\Orvane) stays as it was. The copy in the
# temporary folder goes with the next start of Windows, as Windows removes such files.
source "$(dirname "$0")/wine-lib.sh"

start_wine_desktop
use_installed_game
if ! registry_has "$SETTINGS_KEY"; then
  registry_store_built && fail "the games before left no settings to keep"
  # Without the game's registry store, a best score as an earlier version would have left it.
  note "no settings of the games before ($REGISTRY_MISSING); one is written to be kept"
  store_setting Best 1234
fi
settings_before=$(run_wine reg query "$SETTINGS_KEY" /s)
grep -q 'REG_SZ' <<<"$settings_before" || fail "the settings key holds no value: $settings_before"
appdata=$(unix_path "$(run_wine cmd /c echo %APPDATA%)")
player_files() { (cd "$appdata" && { find Orvane 2>/dev/null || true; } | sort); }
player_before=$(player_files)
menu_entry="$(unix_path "$(run_wine cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs")/Klotzfall.lnk"
[ -f "$menu_entry" ] || fail "no Start-menu entry to remove"

started=$(now_ms)
run_uninstaller HKCU
note "the uninstaller returned after $(( $(now_ms) - started )) ms"
wait_until "$UNINSTALL_WAIT_MS" eval '[ ! -e "$INSTALLED_UNIX" ] && ! registry_has "HKCU\\$UNINSTALL_KEY"' ||
  fail "after $(( UNINSTALL_WAIT_MS / 1000 )) s $INSTALLED or its programs-list entry was still there"
note "the files and the entry were gone after $(( $(now_ms) - started )) ms"
[ ! -e "$menu_entry" ] || fail "the Start-menu entry is still there"

# Everything the game's files are called by; only the player's own may stay.
drive_c="$WINEPREFIX/drive_c"
ours=$(find "$drive_c" -iname '*klotzfall*' | grep -v "^$appdata/Orvane/" || true)
[ -z "$ours" ] || fail "the uninstall left: $ours"
settings_after=$(run_wine reg query "$SETTINGS_KEY" /s) || fail "the uninstall took the settings away"
[ "$settings_after" = "$settings_before" ] || fail "the settings changed with the uninstall: $settings_after"
[ "$(player_files)" = "$player_before" ] || fail "the uninstall changed %APPDATA%\\Orvane: $(player_files)"
note "kept: $(grep -c REG_SZ <<<"$settings_after") settings and scores below $SETTINGS_KEY"

copies=$(find "$drive_c" -ipath '*/temp/*' -iname 'Un*.exe')
[ -n "$copies" ] || note "the uninstaller left no copy of itself in the temporary folder"
run_wine wineboot -r >/dev/null
wait_until 10000 eval '[ -z "$(find "$drive_c" -ipath "*/temp/*" -iname "Un*.exe")" ]' ||
  fail "the start after the uninstall kept the uninstaller's copy: $(find "$drive_c" -ipath '*/temp/*' -iname 'Un*.exe')"
exit 0
