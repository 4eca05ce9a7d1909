#!/usr/bin/env bash
# The real program asked for --help and --version, and given an option it does not know, with no
# display at all: each answers and ends without reaching the window system, in English and German.
# Usage: check-command-line.sh PROGRAM VERSION
set -u
program=$1
version=$2
faults=0
fail() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run LANGUAGE ARGS...: the program without a display; its output in $work/out and $work/err.
run() {
  local language=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME="$work/config" \
    LANGUAGE="$language" LANG=C.UTF-8 LC_ALL= timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
}

# language | the help's heading of the options | its line for --version | the unknown option's line
while IFS='|' read -r language options version_line unknown_line; do
  run "$language" --help
  status=$?
  [ "$status" = 0 ] || fail "$language: --help ended with $status: $(cat "$work/err")"
  grep -q -- "^$options:" "$work/out" || fail "$language: --help has no \"$options:\": $(cat "$work/out")"
  grep -q -- "--version  *$version_line" "$work/out" || fail "$language: --help lacks \"$version_line\""
  [ -s "$work/err" ] && fail "$language: --help wrote to the standard error: $(cat "$work/err")"

  run "$language" --version
  status=$?
  [ "$status" = 0 ] || fail "$language: --version ended with $status"
  [ "$(cat "$work/out")" = "Klotzfall $version" ] || fail "$language: --version answered \"$(cat "$work/out")\""

  for bad in --no-such-option -x; do
    run "$language" "$bad"
    status=$?
    [ "$status" = 2 ] || fail "$language: $bad ended with $status, not 2"
    [ -s "$work/out" ] && fail "$language: $bad wrote to the standard output: $(cat "$work/out")"
    grep -qxF -- "klotzfall: $unknown_line" <(sed -n 1p "$work/err" | sed "s/$bad/OPTION/") ||
      fail "$language: $bad was refused with \"$(head -1 "$work/err")\""
  done
done <<'TABLE'
en|Options|Show the version and end.|unknown option 'OPTION'
de|Optionen|Zeigt die Version und endet.|unbekannte Option »OPTION«
TABLE

# A file or word after the program is refused the same way.
run en stray-word
status=$?
[ "$status" = 2 ] || fail "a stray word ended with $status, not 2"
grep -q "stray-word" "$work/err" || fail "a stray word was refused without naming it: $(cat "$work/err")"

[ "$faults" = 0 ] || exit 1
echo "the command line answers and refuses without a display"
