#!/usr/bin/env bash
# Renders a manual page as lintian does and fails on any warning troff or man gives about it.
#   check-man-page.sh MAN PAGE
set -euo pipefail
man=${1:?man}
page=${2:?manual page}
[ -s "$page" ] || { echo "missing or empty: $page" >&2; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 "$man" --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings" >&2
  exit 1
fi
# A page that renders to nothing would pass the check above.
LC_ALL=C.UTF-8 MANWIDTH=80 "$man" -l "$page" 2>/dev/null | grep -q 'klotzfall' || { echo "$page renders without the program's name" >&2; exit 1; }
