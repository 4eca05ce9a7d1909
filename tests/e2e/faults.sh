#!/usr/bin/env bash
# Bad surroundings the game must ride out quietly: it starts, a piece falls, a theme can still be
# chosen, and it closes with exit status 0.
#   faults.sh no_audio | config_is_file | config_read_only | damaged_settings
source "$(dirname "$0")/lib.sh"

fault=${1:?which fault}
extra_env=()
case "$fault" in
  no_audio)
    # A sound server that is not there, and no ALSA device either.
    extra_env=(PULSE_SERVER="unix:$WORK/no-such-socket" ALSA_CONFIG_PATH="$WORK/no-such-alsa.conf")
    ;;
  config_is_file)
    # The configuration folder's place is taken by a regular file, so nothing can be written there:
    # this holds for root as well, unlike a folder without write permission.
    mkdir -p "$(dirname "$XDG_CONFIG_HOME")"
    echo "not a folder" > "$XDG_CONFIG_HOME"
    ;;
  config_read_only)
    mkdir -p "$XDG_CONFIG_HOME/Orvane"
    chmod a-w "$XDG_CONFIG_HOME/Orvane" "$XDG_CONFIG_HOME"
    ;;
  damaged_settings)
    mkdir -p "$(dirname "$SETTINGS_FILE")"
    head -c 4096 /dev/urandom > "$SETTINGS_FILE"
    ;;
  *) fail "unknown fault $fault" ;;
esac

start_xvfb
start_game "${extra_env[@]}"
board_moves || fail "no piece falls"
press p
wait_until 3000 eval 'shoot && region_is_picture 0 100 "$BITMAPS/161.png"' || fail "P does not pause"
press p
board_moves || fail "the game does not resume"

# A settings write that may fail.
choose_front_color 3
wait_until 5000 eval 'shoot && region_is_picture 325 5 "$BITMAPS/168.png"' || fail "the panel did not turn Green"
board_moves || fail "the game stopped after choosing a theme"
for _ in 1 2; do press space; sleep 0.2; done
board_moves || fail "the game stopped after the drops"

case "$fault" in
  config_is_file)
    [ -f "$XDG_CONFIG_HOME" ] || fail "the configuration file became something else"
    note "the choice was kept in memory; nothing could be written"
    ;;
  config_read_only)
    if [ -f "$SETTINGS_FILE" ]; then
      note "the settings file was written all the same (running as $(id -un), who ignores permissions)"
    else
      note "nothing was written to the read-only folder"
    fi
    ;;
  damaged_settings)
    note "settings file afterwards: $(grep -a -c '' "$SETTINGS_FILE" 2>/dev/null || echo 0) lines, FontColor: $(grep -a '^FontColor=' "$SETTINGS_FILE" || echo none)"
    ;;
esac
close_game
