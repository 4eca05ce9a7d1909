#!/usr/bin/env bash
# Runs a command with QT_QPA_PLATFORM=xcb against a private Xvfb, so that what a test reads back
# from the screen is what the X server shows. Answers 77 (skipped) without Xvfb.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "on-xvfb: Xvfb is not installed" >&2; exit 77; }
fifo=$(mktemp -u /tmp/klotzfall-xvfb.XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 15 display <"$fifo" || { echo "on-xvfb: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$@"
