# The few helpers every end-to-end library shares: messages, polling and the board's motion. Sourced by lib.sh (X) and
# wayland-lib.sh (sway).

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "e2e: $*" >&2; }

now_ms() { date +%s%3N; }

# wait_until TIMEOUT_MS COMMAND...: polls the command until it succeeds.
wait_until() {
  local timeout=$1; shift
  local deadline=$(( $(now_ms) + timeout ))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The board, read from the library's own screenshot (shoot, region_signature): whether it changes.
board_differs_from() { shoot && [ "$(region_signature 0 0 300 500)" != "$1" ]; }
# board_moves [TIMEOUT_MS]: polls until the board differs from what it shows now.
board_moves() {
  local before
  shoot; before=$(region_signature 0 0 300 500)
  wait_until "${1:-5000}" board_differs_from "$before"
}
# board_frozen: the board stays the same for longer than several ticks.
board_frozen() {
  local before
  shoot; before=$(region_signature 0 0 300 500)
  sleep 0.4
  shoot
  [ "$(region_signature 0 0 300 500)" = "$before" ]
}
