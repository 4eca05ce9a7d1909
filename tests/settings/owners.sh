#!/usr/bin/env bash
# Who the settings folders and files belong to, with real processes of a second user and of root
# run with that user's HOME (as sudo without -H runs it): the real store in
# klotzfall_settings_writer, run as the user through setpriv. Needs root to be two users; skipped
# (exit 77) otherwise.
#   owners.sh <klotzfall_settings_writer> root_makes_for_user | link_to_other_user | link_to_root_only |
#             own_link | other_users_folder
set -euo pipefail

writer=${1:?the settings writer}
case_name=${2:?which case}

skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  echo "FAIL: $case_name: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "a second user needs root"
command -v setpriv >/dev/null || skip "no setpriv"
user=klotzfall-e2e
if ! id "$user" >/dev/null 2>&1; then
  command -v useradd >/dev/null || skip "no user $user and no useradd"
  useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
fi
uid=$(id -u "$user")
gid=$(id -g "$user")
# Another user still, known by number alone: a uid needs no entry in the password database.
other=4242

umask 022
WORK=$(mktemp -d "${TMPDIR:-/tmp}/klotzfall-owners.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
chmod 0755 "$WORK"
home=$WORK/home
mkdir "$home"
chown "$user:" "$home"
LOG=$WORK/log

as_user=(setpriv --reuid="$uid" --regid="$gid" --clear-groups)
# env -i: no XDG_CONFIG_HOME, so the store lies in $home/.config as for a player.
run_root() { env -i HOME="$home" PATH=/usr/bin:/bin QT_LOGGING_RULES=klotzfall.warning=true "$writer" - "$@" 2>>"$LOG" </dev/null; }
run_user() { "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin QT_LOGGING_RULES=klotzfall.warning=true "$writer" - "$@" 2>>"$LOG" </dev/null; }
# The kept game is taken after a line on stdin.
take_root() { echo go | env -i HOME="$home" PATH=/usr/bin:/bin QT_LOGGING_RULES=klotzfall.warning=true "$writer" - take go 2>>"$LOG"; }
take_user() { echo go | "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin QT_LOGGING_RULES=klotzfall.warning=true "$writer" - take go 2>>"$LOG"; }

expect() {
  local what=$1 wanted=$2 got=$3
  [ "$got" = "$wanted" ] || fail "$what: wanted '$wanted', got '$got' (log: $(tr '\n' '|' <"$LOG"))"
}
owner_mode() { stat -c '%u:%g %a' "$1"; }
as_user_ln() { "${as_user[@]}" ln -s "$1" "$2"; }

# A config folder of another user's, with their settings and a kept game: made by root at the
# other folder's place, then given to them.
make_others_folder() {
  local top=$1 owner=$2
  mkdir -p "$top"
  env -i HOME="$WORK" XDG_CONFIG_HOME="$top" PATH=/usr/bin:/bin "$writer" - store 900 >/dev/null </dev/null
  env -i HOME="$WORK" XDG_CONFIG_HOME="$top" PATH=/usr/bin:/bin "$writer" - fresh 4321 >/dev/null </dev/null
  chown -R "$owner:$owner" "$top"
  [ -f "$top/Orvane/Klotzfall.game" ] || fail "no kept game made for the other user"
}
snapshot() { (cd "$1" && find . -printf '%p %u:%g %m %s %T@\n' | sort && cat Orvane/* 2>/dev/null) || true; }

case "$case_name" in
  root_makes_for_user)
    # Root with the user's HOME and no ~/.config yet: every folder and file it makes is the user's,
    # with a folder's 0700 and a file's 0644, and the user's own game then reads and writes them.
    expect "root's store" stored "$(run_root store 100)"
    expect "root keeps a game" kept "$(run_root fresh 77)"
    expect "~/.config" "$uid:$gid 700" "$(owner_mode "$home/.config")"
    expect "~/.config/Orvane" "$uid:$gid 700" "$(owner_mode "$home/.config/Orvane")"
    expect "Klotzfall.conf" "$uid:$gid 644" "$(owner_mode "$home/.config/Orvane/Klotzfall.conf")"
    expect "Klotzfall.game" "$uid:$gid 644" "$(owner_mode "$home/.config/Orvane/Klotzfall.game")"
    expect "what lies in the folder" "Klotzfall.conf Klotzfall.game" "$(ls "$home/.config/Orvane" | tr '\n' ' ' | sed 's/ $//')"
    expect "the user's store" stored "$(run_user store 200)"
    expect "the user's take" "resumed 0" "$(take_user)"
    grep -q '^Best=200$' "$home/.config/Orvane/Klotzfall.conf" || fail "the user's best is not in the file"
    # Root writing the user's file again leaves it theirs.
    expect "root's second store" stored "$(run_root store 300)"
    expect "Klotzfall.conf after root's write" "$uid:$gid 644" "$(owner_mode "$home/.config/Orvane/Klotzfall.conf")"
    ;;
  link_to_other_user | link_to_root_only)
    # The user makes ~/.config/Orvane a link to another user's config folder, or to a root-only
    # one; root then runs the game with the user's HOME. Nothing there is read, taken or written.
    if [ "$case_name" = link_to_other_user ]; then
      make_others_folder "$WORK/other/.config" "$other"
    else
      make_others_folder "$WORK/other/.config" 0
      chmod 0700 "$WORK/other"
    fi
    "${as_user[@]}" mkdir -p "$home/.config"
    as_user_ln "$WORK/other/.config/Orvane" "$home/.config/Orvane"
    before=$(snapshot "$WORK/other")
    expect "root's take" new "$(take_root)"
    expect "root's store" failed "$(run_root store 5000)"
    expect "root keeps a game" "not kept" "$(run_root fresh 1)"
    expect "the user's take" new "$(take_user)"
    expect "the user's store" failed "$(run_user store 5000)"
    expect "the other folder" "$before" "$(snapshot "$WORK/other")"
    [ -L "$home/.config/Orvane" ] || fail "the user's link is gone"
    # Said once per run, with the link's target's owner.
    grep -q "may not hold the settings" "$LOG" || fail "no warning: $(cat "$LOG")"
    ;;
  own_link)
    # The user's own link to a folder of theirs (a dotfiles repository) is followed, by the user
    # and by root with the user's HOME, and what root makes there is the user's.
    "${as_user[@]}" mkdir -p "$home/.config" "$home/dotfiles/orvane"
    as_user_ln ../dotfiles/orvane "$home/.config/Orvane"
    expect "root's store" stored "$(run_root store 100)"
    expect "root keeps a game" kept "$(run_root fresh 5)"
    expect "Klotzfall.conf" "$uid:$gid 644" "$(owner_mode "$home/dotfiles/orvane/Klotzfall.conf")"
    expect "Klotzfall.game" "$uid:$gid 644" "$(owner_mode "$home/dotfiles/orvane/Klotzfall.game")"
    expect "the user's take" "resumed 0" "$(take_user)"
    expect "the user's store" stored "$(run_user store 200)"
    [ -L "$home/.config/Orvane" ] || fail "the link was replaced"
    ;;
  other_users_folder)
    # A ~/.config that belongs to another user (root, left by an earlier run as root, or anyone):
    # refused by the user's game and by root with the user's HOME alike, and left as it is.
    mkdir -p "$home/.config/Orvane"
    printf '[General]\nBest=7\n' >"$home/.config/Orvane/Klotzfall.conf"
    chown -R "$other:$other" "$home/.config"
    chmod -R a+rwX "$home/.config"
    before=$(snapshot "$home/.config")
    expect "root's store" failed "$(run_root store 5000)"
    expect "the user's store" failed "$(run_user store 5000)"
    expect "the folder" "$before" "$(snapshot "$home/.config")"
    grep -q "belongs to uid $other" "$LOG" || fail "no warning naming the owner: $(cat "$LOG")"
    ;;
  *) fail "no such case" ;;
esac
echo "PASS: $case_name"
