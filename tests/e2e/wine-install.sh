#!/usr/bin/env bash
# The installer, silent (/S), under wine: for all users when asked on the command line, in
# Program Files with its Start-menu entry and programs-list entry in the machine's part of the
# registry, and its uninstaller takes all of that away again; then for the current user, the
# default, which the next tests play. Each install holds exactly the listed files and the
# uninstaller.
source "$(dirname "$0")/wine-lib.sh"

# installed_as ROOT FOLDER START-MENU: the programs list under ROOT names FOLDER, which holds the
# listed files and the uninstaller and nothing else, and the Start-menu folder has the entry.
installed_as() {
  local root=$1 expected=$2 menu=$3 folder unix extra
  folder=$(registry_value "$root\\$UNINSTALL_KEY" InstallLocation) || fail "no programs-list entry under $root"
  [ "${folder,,}" = "${expected,,}" ] || fail "installed in $folder, not $expected"
  [ "$(registry_value "$root\\$UNINSTALL_KEY" DisplayName)" = Klotzfall ] || fail "the entry under $root is not named Klotzfall"
  registry_value "$root\\$UNINSTALL_KEY" UninstallString | grep -qi 'uninstall.exe' ||
    fail "the entry under $root names no uninstaller"
  unix=$(unix_path "$folder")
  while read -r file; do
    [ -f "$unix/$file" ] || fail "$file was not installed in $folder"
  done < <(shipped_files)
  extra=$(cd "$unix" && find . -type f | sed 's|^\./||' | grep -vxF -f <(shipped_files) | grep -vx uninstall.exe || true)
  [ -z "$extra" ] || fail "the install holds files of no list: $extra"
  [ -f "$(unix_path "$menu")/Klotzfall.lnk" ] || fail "no Start-menu entry in $menu"
  note "installed under $root in $folder: $(shipped_files | wc -l) files and the uninstaller"
}
# uninstalled_from ROOT FOLDER: the uninstaller's copy has taken the files and the entry away.
uninstalled_from() {
  local unix
  unix=$(unix_path "$2")
  wait_until "$UNINSTALL_WAIT_MS" eval '[ ! -e "$unix" ] && ! registry_has "$1\\$UNINSTALL_KEY"' ||
    fail "after $(( UNINSTALL_WAIT_MS / 1000 )) s the uninstaller had not removed $2 and its entry under $1"
}

start_wine_desktop
program_files=$(run_wine cmd /c echo %ProgramW6432%)
common_menu=$(run_wine cmd /c echo %ProgramData%)'\Microsoft\Windows\Start Menu\Programs'
user_programs=$(run_wine cmd /c echo %LOCALAPPDATA%)'\Programs'
user_menu=$(run_wine cmd /c echo %APPDATA%)'\Microsoft\Windows\Start Menu\Programs'

run_wine "$KLOTZFALL_SETUP" /S /AllUsers >/dev/null || fail "the all-users install failed"
installed_as HKLM "$program_files\\Klotzfall" "$common_menu"
registry_has "HKCU\\$UNINSTALL_KEY" && fail "the all-users install made an entry for the current user"
started=$(now_ms)
run_uninstaller HKLM
uninstalled_from HKLM "$program_files\\Klotzfall"
[ ! -e "$(unix_path "$common_menu")/Klotzfall.lnk" ] || fail "the all-users uninstall left the Start-menu entry"
note "the all-users uninstall was done within $(( $(now_ms) - started )) ms"

started=$(now_ms)
run_wine "$KLOTZFALL_SETUP" /S >/dev/null || fail "the silent install failed"
note "the current user's silent install took $(( $(now_ms) - started )) ms"
installed_as HKCU "$user_programs\\Klotzfall" "$user_menu"
registry_has "HKLM\\$UNINSTALL_KEY" && fail "the current user's install made an entry for all users"
exit 0
