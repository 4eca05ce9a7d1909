#!/usr/bin/env bash
# What a player using Debian's screen reader hears: Orca on the test's own session and
# accessibility buses, speaking through speech-dispatcher with its dummy voice (no sound device is
# needed), its log holding every utterance. In English and in German, each with Orca in that
# language: "where am I" (the keypad's Enter) after a landing that scored; then the game and where
# it stands as it takes the focus, the same from "where am I", the end of a pause, the game over
# with its score, the next game, a pause and where that game stands.
source "$(dirname "$0")/atspi.sh" 220 "$@"
source "$(dirname "$0")/lib.sh"

for tool in orca speech-dispatcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] || { echo "SKIP: speech-dispatcher's dummy module is missing" >&2; exit 77; }

# speech-dispatcher of the test's own, at a socket of its own: Orca is given its address, so that
# it neither finds another session's server nor starts one that would outlive the test.
SPEECH_SOCKET="$WORK/speechd.sock"
start_speech() {
  mkdir -p "$WORK/speechd"
  printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n' >"$WORK/speechd/speechd.conf"
  speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path "$SPEECH_SOCKET" \
    --config-dir "$WORK/speechd" --log-dir "$WORK/speechd" >"$WORK/speechd.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_until 10000 test -S "$SPEECH_SOCKET" || fail "speech-dispatcher did not listen: $(tail -n 3 "$WORK/speechd.log")"
}

ORCA_PID="" ORCA_LOG=""
# start_orca LANGUAGE: Orca in that language, with a log of its own; returns once it has spoken.
start_orca() {
  ORCA_LOG="$WORK/orca-$1.log"
  : >"$ORCA_LOG"
  LANGUAGE=$1 SPEECHD_ADDRESS="unix_socket:$SPEECH_SOCKET" \
    "$PYTHON" "$ATSPI_HERE/orca-run.py" --debug-file "$ORCA_LOG" --user-prefs "$WORK/orca-prefs-$1" \
    >"$WORK/orca-$1.out" 2>&1 &
  ORCA_PID=$!
  HELPER_PIDS+=("$ORCA_PID")
  wait_until 30000 grep -q "SPEECH OUTPUT: '" "$ORCA_LOG" || fail "Orca said nothing: $(tail -n 3 "$WORK/orca-$1.out")"
}
orca_gone() { ! kill -0 "$ORCA_PID" 2>/dev/null; }
# Orca says goodbye at a first TERM, which with the game gone may not end; a second one ends it.
stop_orca() {
  kill "$ORCA_PID" 2>/dev/null
  wait_until 3000 orca_gone || kill "$ORCA_PID" 2>/dev/null
  wait_until 5000 orca_gone || kill -9 "$ORCA_PID" 2>/dev/null
  wait "$ORCA_PID" 2>/dev/null || true
}
# What Orca has said from line FROM of its log on, one utterance a line.
# A line is SPEECH OUTPUT: 'TEXT' and, after it, the voice's settings in braces.
said_since() { tail -n +"$1" "$ORCA_LOG" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p"; }
log_end() { echo $(( $(wc -l <"$ORCA_LOG") + 1 )); }
# hears FROM TEXT: Orca has said TEXT, as an utterance or within one, since line FROM.
hears() { said_since "$1" | grep -qF -- "$2"; }
# expect_heard FROM TEXT WHAT: waits for TEXT, or fails naming WHAT and what Orca said instead.
# "Where am I" is one utterance, the view's name and then its description; the focus arriving
# says the two apart, so a late focus cannot pass for an answer.
expect_heard() {
  wait_until 15000 hears "$1" "$2" ||
    fail "Orca ($LANG_NOW) did not say '$2' for $3; it said: $(said_since "$1" | tail -n 8 | tr '\n' '|')"
  note "$LANG_NOW: for $3 Orca said '$(said_since "$1" | grep -F -- "$2" | head -n 1)'"
}

# scoring_game_text: a kept game of no points whose well is empty but for a bottom row with one
# gap as wide as its falling I, right under it: a drop fills the gap and scores 10 points, and the game goes on.
scoring_game_text() {
  printf 'Klotzfall game 1\nscore=0\nrows=0\nticks=0\nfall=2\nkind=0\nnextkind=1\nx=60\ny=0\n'
  local row
  for row in $(seq 23); do echo 'board=#.............#'; done
  echo 'board=#33....3333333#'
  echo 'board=###############'
  printf 'piece=%s\n' 1111. ..... ..... ..... .....
  printf 'nextpiece=%s\n' 22... 22... ..... ..... .....
}
# keep_for_next_start TEXT: Keep Game on, and TEXT the kept game the next start shows, paused.
keep_for_next_start() {
  mkdir -p "$(dirname "$SETTINGS_FILE")"
  grep -q '^KeepGame=1' "$SETTINGS_FILE" 2>/dev/null || printf '[General]\nKeepGame=1\n' >>"$SETTINGS_FILE"
  printf '%s\n' "$1" >"$(dirname "$SETTINGS_FILE")/Klotzfall.game"
}

# where_am_i: Orca's "where am I", the keypad's Enter. A second press within Orca's double-click
# time asks for the detailed answer instead, so each press keeps clear of the one before.
ORCA_DOUBLE_CLICK_MS=$("$PYTHON" -c 'from orca import settings; print(int(settings.doubleClickTimeout * 1000))')
last_where=0
where_am_i() {
  until_ms $(( last_where + ORCA_DOUBLE_CLICK_MS + 100 ))
  press KP_Enter
  last_where=$(now_ms)
}

start_xvfb
start_accessibility_bus
start_speech

POINTS=120
for LANG_NOW in en de; do
  case "$LANG_NOW" in
    en)
      GAME_OVER_TITLE="Game Over." SCORES_TITLE="Scores" PAUSE_PICTURE="$BITMAPS/161.png"
      scored="Score 10, best 0, level 1, running"
      game_word="Game" standing="Score $POINTS, best 0, level 1, paused"
      resumed="Running again" over="Game over, score $POINTS" new_game="New game" paused="Paused"
      standing_after="Score 0, best $POINTS, level 1, paused" ;;
    de)
      GAME_OVER_TITLE="Spiel vorbei." SCORES_TITLE="Rangliste" PAUSE_PICTURE="$BITMAPS/de/161.png"
      # The English game's best is kept in the same settings file.
      scored="Punkte 10, Rekord $POINTS, Stufe 1, läuft"
      game_word="Spiel" standing="Punkte $POINTS, Rekord $POINTS, Stufe 1, angehalten"
      resumed="Läuft wieder" over="Spiel vorbei, Punkte $POINTS" new_game="Neues Spiel" paused="Angehalten"
      standing_after="Punkte 0, Rekord $POINTS, Stufe 1, angehalten" ;;
  esac
  start_orca "$LANG_NOW"

  # "Where am I" after a landing that scored, which is told to no one by itself.
  keep_for_next_start "$(scoring_game_text)"
  start_game LANGUAGE="$LANG_NOW" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  wait_until 5000 eval 'shoot && region_is_picture 0 100 "$PAUSE_PICTURE"' || fail "the scoring game does not show paused"
  from=$(log_end)
  press p
  expect_heard "$from" "$resumed" "the end of the scoring game's pause"
  press space
  from=$(log_end)
  where_am_i
  expect_heard "$from" "$game_word $scored" "where am I after a landing that scored"
  close_game

  # A kept game of known points, shown paused; it ends at its first tick once it goes on.
  keep_for_next_start "$(kept_game_text "$POINTS")"
  from=$(log_end)
  start_game LANGUAGE="$LANG_NOW" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  wait_until 5000 eval 'shoot && region_is_picture 0 100 "$PAUSE_PICTURE"' || fail "the kept game does not show paused"
  expect_heard "$from" "$game_word" "the game taking the focus"
  expect_heard "$from" "$standing" "where the game stands as it takes the focus"

  from=$(log_end)
  where_am_i
  expect_heard "$from" "$game_word $standing" "where am I"

  from=$(log_end)
  press p
  expect_heard "$from" "$resumed" "the end of the pause"
  wait_until 10000 box_open || fail "the kept game did not end after P"
  seen=$(now_ms)
  BOX=$(box_window)
  expect_heard "$from" "$over" "the game over"
  past_box_quiet "$seen"
  from=$(log_end)
  give_keys_to_box
  press Return
  wait_until 5000 eval '! box_open' || fail "Return did not close the game-over box"
  close_following_scores
  expect_heard "$from" "$new_game" "the next game"
  board_moves || fail "the next game does not run"

  from=$(log_end)
  press p
  expect_heard "$from" "$paused" "a pause"
  # The well's words as they are now, not as the reader first read them.
  from=$(log_end)
  where_am_i
  expect_heard "$from" "$game_word $standing_after" "where am I in the next game"
  close_game
  stop_orca
done
