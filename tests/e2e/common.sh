# The few helpers every end-to-end library shares: messages and polling. Sourced by lib.sh (X) and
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
