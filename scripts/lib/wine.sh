# Sourced by the scripts that run Windows programs under wine64: the tools, a prefix of wine's own
# outside ~/.wine, made within bounded waits, and the end of only that prefix's programs.

# Debian's wine64 package keeps its programs outside PATH; the wine package would add wrappers.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# wine_environment PREFIX: wine's prefix, messages and side effects stay out of the way: no offer
# to install Mono or Gecko, no debug channels, and no menu entries or file associations written
# into the desktop's own folders when a program makes a shortcut.
wine_environment() {
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
}

# Only this prefix's wine server and programs are ended, whatever else runs on the machine.
stop_wine() {
  "$wineserver" -k 2>/dev/null || true
  timeout 30 "$wineserver" -w 2>/dev/null || true
}

# make_wine_prefix LOG: creates $WINEPREFIX unless it is marked ready. Creating a prefix takes a
# while (seconds to a minute) and may be cut short; a prefix without the mark is made again from
# nothing, twice at most. Wine links the profile's Desktop, Documents and the like to $HOME, so the
# caller gives it a home of its own.
make_wine_prefix() {
  local log=$1 ready="$WINEPREFIX/.klotzfall-ready" attempt
  for attempt in 1 2; do
    [ -f "$ready" ] && return 0
    rm -rf "$WINEPREFIX"
    echo "wine: creating the prefix $WINEPREFIX (try $attempt)" >&2
    if timeout 300 "$wine" wineboot --init </dev/null >"$log" 2>&1 && timeout 120 "$wineserver" -w; then
      touch "$ready"
    else
      stop_wine
    fi
  done
  [ -f "$ready" ] || { echo "wine: could not create the prefix; see $log" >&2; return 1; }
}
