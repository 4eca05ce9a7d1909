#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game as File > Exit does: every window of the game closes,
# whatever is open, the exit status is 0 and nothing of the settings store is left beside its file,
# even when the signal comes in the middle of a settings write. A signal ignored when the game
# starts (nohup) stays ignored.
#   signals.sh term | int | hup | during_write | ignored_hangup
source "$(dirname "$0")/lib.sh"

case_name=${1:?which case}
SETTINGS_FOLDER=$(dirname "$SETTINGS_FILE")

# What the store keeps beside its file while it works: temporaries and the lock.
store_leftovers() { find "$SETTINGS_FOLDER" -mindepth 1 -maxdepth 1 -name 'Klotzfall.conf.*' -printf '%f ' 2>/dev/null || true; }

# A background job of a script has SIGINT ignored; a game started from a terminal has it as it is.
start_signalled_game() { start_game --default-signal=INT "$@"; }

# signal_ends_game SIGNAL: the game ends within a bounded wait with status 0 and leaves nothing.
signal_ends_game() {
  note "sending SIG$1"
  kill -s "$1" "$GAME_PID"
  wait_for_exit
  [ -z "$(xdotool search --onlyvisible --name . 2>/dev/null)" ] || fail "a window is still open after SIG$1"
  [ -z "$(store_leftovers)" ] || fail "left beside the settings file after SIG$1: $(store_leftovers)"
}

help_shown() { [ -n "$(xdotool search --onlyvisible --name '^Klotzfall Help' 2>/dev/null)" ]; }

case "$case_name" in
  term)
    # An earlier run killed in the middle of a write left its temporary: it goes soon after the start.
    mkdir -p "$SETTINGS_FOLDER"
    echo "[General]" >"$SETTINGS_FOLDER/Klotzfall.conf.klotzfall-new-OldRun"
    touch -d '-2 minutes' "$SETTINGS_FOLDER/Klotzfall.conf.klotzfall-new-OldRun"
    start_xvfb
    start_signalled_game
    board_moves || fail "no piece falls"
    wait_until 10000 eval '[ ! -e "$SETTINGS_FOLDER/Klotzfall.conf.klotzfall-new-OldRun" ]' ||
      fail "the stale temporary of an earlier run is still there"
    press F1
    wait_until 10000 help_shown || fail "the help window did not open"
    signal_ends_game TERM
    ;;

  int)
    start_xvfb
    start_signalled_game
    board_moves || fail "no piece falls"
    # The About box, modal: its own event loop runs when the signal comes.
    press alt+h
    game_windows_shown 2 || fail "the Help menu did not open"
    press Return
    wait_until 10000 eval '[ -n "$(xdotool search --onlyvisible --name "^About Klotzfall" 2>/dev/null)" ]' ||
      fail "the About box did not open"
    signal_ends_game INT
    ;;

  hup)
    start_xvfb
    start_signalled_game
    board_moves || fail "no piece falls"
    press alt+f
    game_windows_shown 2 || fail "the File menu did not open"
    signal_ends_game HUP
    ;;

  during_write)
    # Every rename of a settings temporary waits two seconds: the signals all come while one is due.
    : "${KLOTZFALL_SLOW_RENAME:?path of the slow-rename library}"
    mark="$WORK/renames"
    start_xvfb
    # The sanitizer build's runtime would otherwise refuse a library loaded before it.
    start_signalled_game LD_PRELOAD="$KLOTZFALL_SLOW_RENAME" KLOTZFALL_SLOW_RENAME_MARK="$mark" \
      KLOTZFALL_SLOW_RENAME_MS=2000 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    board_moves || fail "no piece falls"
    # Options, Front Color, Green: one write of FontColor. Only keys, since the game is busy in the
    # write once the last one has arrived.
    press alt+f
    game_windows_shown 2 || fail "the File menu did not open"
    press Right Down Down Right
    game_windows_shown 3 || fail "the Front Color submenu did not open"
    press Down Down Return
    wait_until 10000 test -s "$mark" || fail "no settings write began"
    temporary=$(head -n1 "$mark")
    [ -f "$temporary" ] || fail "the write's temporary $temporary is not there"
    note "the write of $(basename "$temporary") is in progress"
    kill -s TERM "$GAME_PID"
    sleep 0.1
    # Further signals while quitting, still before the write is done: none of them kills the game.
    kill -s INT "$GAME_PID" 2>/dev/null || true
    kill -s HUP "$GAME_PID" 2>/dev/null || true
    wait_until 10000 game_has_exited || fail "the game did not exit"
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    leftovers=$(store_leftovers)
    [ "$status" -eq 0 ] && [ -z "$leftovers" ] ||
      fail "exit status $status; left beside the settings file: ${leftovers:-nothing}"
    [ "$(grep -c '' "$mark")" -eq 1 ] || fail "$(grep -c '' "$mark") writes instead of one"
    [ -z "$(xdotool search --onlyvisible --name . 2>/dev/null)" ] || fail "a window is still open"
    # The write was completed: the whole new file, with its last line end.
    [ "$(head -n1 "$SETTINGS_FILE")" = "[General]" ] || fail "the settings file does not begin with [General]"
    grep -qx 'FontColor=2' "$SETTINGS_FILE" || fail "the settings file does not hold Green: $(cat "$SETTINGS_FILE")"
    [ "$(tail -c1 "$SETTINGS_FILE" | od -An -c | tr -d ' ')" = '\n' ] || fail "the settings file ends mid-line"
    ;;

  ignored_hangup)
    start_xvfb
    start_signalled_game --ignore-signal=HUP
    board_moves || fail "no piece falls"
    kill -s HUP "$GAME_PID"
    # A caught signal ends the game within milliseconds; this one must not within a second.
    ! wait_until 1000 game_has_exited || fail "the game ended on an ignored SIGHUP"
    has_game_window || fail "the window closed on an ignored SIGHUP"
    board_moves || fail "the game stopped after an ignored SIGHUP"
    signal_ends_game TERM
    ;;

  *) fail "unknown case $case_name" ;;
esac
