#!/usr/bin/env bash
# On sway SIGTERM, SIGINT and SIGHUP each end the game as File > Exit does: its window goes, the
# exit status is 0 and nothing of the settings store is left beside its file. As root the game
# runs as another user; root's kill reaches it all the same.
source "$(dirname "$0")/wayland-lib.sh"

settings_folder="$WORK/home/.config/Orvane"
store_leftovers() { find "$settings_folder" -mindepth 1 -maxdepth 1 -name 'Klotzfall.conf.*' -printf '%f ' 2>/dev/null || true; }

start_sway
for signal in TERM INT HUP; do
  # A background job of a script has SIGINT ignored; a game started from a terminal has it as it is.
  start_game env --default-signal=INT
  board_moves || fail "no piece falls"
  note "sending SIG$signal"
  kill -s "$signal" "$GAME_PID"
  wait_for_exit
  wait_until 5000 window_gone Klotzfall || fail "the window is still there after SIG$signal"
  [ -z "$(store_leftovers)" ] || fail "left beside the settings file after SIG$signal: $(store_leftovers)"
done
