#!/usr/bin/env bash
# The README's picture, docs/screenshot.png, is today's game: scripts/screenshot makes it again in
# a folder of its own, and the game's view (the 500 x 500 below the menu line, drawn from the
# game's own pictures) must match the kept one pixel for pixel. The menu line is left out: its
# text is drawn with whatever fonts the machine has.
set -euo pipefail
: "${KLOTZFALL_SOURCE:?path of the source tree}"
for tool in convert compare identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
kept="$KLOTZFALL_SOURCE/docs/screenshot.png"
[ -f "$kept" ] || { echo "FAIL: $kept is missing: run scripts/screenshot and commit it" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/klotzfall-screenshot.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
bash "$KLOTZFALL_SOURCE/scripts/screenshot" "$work/today.png" >"$work/run.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$work/run.log" >&2
  exit "$status"
fi

view() { convert "$1" -gravity South -crop 500x500+0+0 +repage "$2"; }
view "$kept" "$work/kept-view.png"
view "$work/today.png" "$work/today-view.png"
if [ "$(identify -format '%wx%h' "$work/kept-view.png")" != 500x500 ]; then
  echo "FAIL: docs/screenshot.png holds no 500 x 500 view: run scripts/screenshot and commit it" >&2
  exit 1
fi
differing=$(compare -metric AE "$work/kept-view.png" "$work/today-view.png" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  keep="${KLOTZFALL_E2E_ARTIFACTS:-${TMPDIR:-/tmp}}/klotzfall-screenshot-$$.png"
  cp "$work/today.png" "$keep"
  echo "FAIL: docs/screenshot.png is not today's game ($differing pixels of the view differ;" \
    "today's picture is $keep): run scripts/screenshot and commit docs/screenshot.png" >&2
  exit 1
fi
