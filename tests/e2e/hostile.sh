#!/usr/bin/env bash
# The real game against a hostile player or surroundings: it never hangs, never loses its way out,
# and says clearly what it cannot do.
#   hostile.sh close_with_queued_click | held_new_game | no_display | display_dies | banner_burst |
#              silent_sound_server | file_size_limit | settings_fifo
source "$(dirname "$0")/lib.sh"

case_name=${1:?which case}
BACKGROUND_PID=""
finish() {
  local status=$?
  if [ -n "$BACKGROUND_PID" ]; then kill "$BACKGROUND_PID" 2>/dev/null; wait "$BACKGROUND_PID" 2>/dev/null || true; fi
  (exit "$status")
  cleanup
}
trap finish EXIT

# Waits for the game to end; its exit status lands in EXIT_STATUS.
EXIT_STATUS=""
wait_for_status() {
  wait_until "$1" game_has_exited || fail "the game did not exit within $1 ms"
  EXIT_STATUS=0
  wait "$GAME_PID" || EXIT_STATUS=$?
  GAME_PID=""
}

paused_shown() { shoot && region_is_picture 0 100 "$BITMAPS/161.png"; }

case "$case_name" in
  close_with_queued_click)
    # The close box and then a click on the Options menu title reach the game together: it is
    # stopped while they are sent, so that neither is handled before the other has arrived.
    start_xvfb
    start_game
    board_moves || fail "no piece falls"
    kill -STOP "$GAME_PID"
    "$KLOTZFALL_XCLOSE" "$GAME_WINDOW" || fail "could not send the close request"
    xdotool mousemove 60 $(( MENU_HEIGHT / 2 )) click 1
    kill -CONT "$GAME_PID"
    wait_for_status 10000
    [ "$EXIT_STATUS" -eq 0 ] || fail "the game exited with status $EXIT_STATUS"
    [ -z "$(xdotool search --onlyvisible --name . 2>/dev/null)" ] || fail "a window is still open after closing"
    ;;

  held_new_game)
    # N held for four seconds, then P: the pause must take effect at once, not after a queue of
    # new games (each of which sleeps 100 ms) has been worked off.
    start_xvfb
    start_game
    board_moves || fail "no piece falls"
    xdotool keydown n
    sleep 4
    xdotool keyup n
    start=$(now_ms)
    press p
    wait_until 2000 paused_shown || fail "P took no effect within 2 s of releasing a held N"
    note "P took effect $(( $(now_ms) - start )) ms after N was released"
    close_game
    ;;

  no_display)
    for display in "" ":$(( 900 + RANDOM % 99 ))"; do
      status=0
      env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$KLOTZFALL_BIN" >"$WORK/out.log" 2>"$WORK/err.log" || status=$?
      note "DISPLAY='$display': status $status, stderr: $(cat "$WORK/err.log")"
      [ "$status" -eq 1 ] || fail "exit status $status without a display (DISPLAY='$display')"
      [ "$(grep -c '' "$WORK/err.log")" -eq 1 ] || fail "more than one line without a display"
      grep -q 'no display' "$WORK/err.log" && grep -q 'DISPLAY' "$WORK/err.log" && grep -q 'WAYLAND_DISPLAY' "$WORK/err.log" ||
        fail "the line does not say that no display could be opened and which variable to set"
      [ ! -s "$WORK/out.log" ] || fail "output on stdout"
    done
    ;;

  display_dies)
    start_xvfb
    start_game
    board_moves || fail "no piece falls"
    kill -KILL "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
    wait_for_status 10000
    note "exit status $EXIT_STATUS after the display died"
    [ "$EXIT_STATUS" -ne 0 ] || fail "the game exited with status 0 after losing its display"
    ;;

  banner_burst)
    # A stand-in browser that only counts its starts.
    mkdir -p "$WORK/bin"
    printf '#!/bin/sh\necho "$@" >>"%s"\n' "$WORK/launches" >"$WORK/bin/xdg-open"
    chmod +x "$WORK/bin/xdg-open"
    launches() { grep -c '' "$WORK/launches" 2>/dev/null || echo 0; }
    start_xvfb
    start_game PATH="$WORK/bin:$PATH" BROWSER= DEFAULT_BROWSER=
    board_moves || fail "no piece falls"
    xdotool mousemove 400 $(( MENU_HEIGHT + 400 )) click --repeat 20 --delay 40 1
    wait_until 5000 eval '[ "$(launches)" -ge 1 ]' || fail "the banner started no browser"
    # P comes after every click, so once the game has resumed all clicks have been handled.
    press p
    board_moves || fail "the game did not resume"
    [ "$(launches)" -eq 1 ] || fail "20 clicks within a second started $(launches) browsers"
    sleep 1.1
    xdotool click 1
    wait_until 5000 eval '[ "$(launches)" -eq 2 ]' || fail "a click a second later started no browser ($(launches))"
    close_game
    ;;

  silent_sound_server)
    # A sound server that accepts and never answers, still silent when the game closes.
    "$KLOTZFALL_SILENT_SOCKET" "$WORK/pulse" &
    BACKGROUND_PID=$!
    wait_until 5000 test -S "$WORK/pulse" || fail "the silent server did not start"
    start_xvfb
    start=$(now_ms)
    start_game PULSE_SERVER="unix:$WORK/pulse"
    note "board drawn $(( $(now_ms) - start )) ms after the start"
    [ $(( $(now_ms) - start )) -lt 15000 ] || fail "the first frame waited on the sound server"
    board_moves || fail "no piece falls"
    for _ in 1 2 3; do press space; done
    board_moves || fail "the game stopped after the drops"
    close_game
    ;;

  file_size_limit)
    # Every file this game writes may be at most 1 MiB: a settings write fails, nothing dies.
    start_xvfb
    ulimit -S -f 1024
    start_game
    ulimit -S -f unlimited
    board_moves || fail "no piece falls"
    choose_front_color 3
    wait_until 5000 eval 'shoot && region_is_picture 325 5 "$BITMAPS/168.png"' || fail "the panel did not turn Green"
    board_moves || fail "the game stopped after choosing a theme"
    close_game
    ;;

  settings_fifo)
    mkdir -p "$(dirname "$SETTINGS_FILE")"
    mkfifo "$SETTINGS_FILE"
    start_xvfb
    start_game
    board_moves || fail "no piece falls"
    choose_front_color 2
    board_moves || fail "the game stopped after choosing a theme"
    close_game
    [ -p "$SETTINGS_FILE" ] || fail "the FIFO was replaced"
    ;;

  *) fail "unknown case $case_name" ;;
esac
