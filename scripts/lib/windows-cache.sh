# Sourced by the scripts that cross-build a Debian source package for Windows once and keep it:
# where the cache lives, how a build's key is made, and how a source package is fetched through
# apt without touching the machine's own apt configuration.

windows_cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/klotzfall

# The version of a source package that the host's own binary package was built from: the cross
# build uses the host's tools of the same release, so the two must match.
host_source_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

# Holds a lock on the cache folder $1 until the calling script ends: two builds of the same
# prefix at once (two checkouts, two CI jobs) would remove each other's files.
lock_cache() {
  mkdir -p "$1"
  exec 9>"$1/.lock"
  if ! flock -n 9; then
    echo "$(basename "$0"): waiting for another build in $1" >&2
    flock 9
  fi
}

# A short hash of everything given, one argument a line: a change of any input gives a new prefix.
cache_key() {
  printf '%s\n' "$@" | sha256sum | cut -c1-16
}

# Downloads and unpacks source package $1 at version $2 into folder $3 (Debian's patches
# applied). apt reads a private copy of the machine's sources with the entries turned into
# deb-src, and keeps its lists and caches in a private folder, so the machine's own package lists
# and configuration stay as they are and no archive's address is written down here.
fetch_source_package() {
  local package=$1 version=$2 into=$3
  local private
  private=$(mktemp -d "${TMPDIR:-/tmp}/klotzfall-apt.XXXXXX")
  mkdir -p "$private/sources.list.d" "$private/lists/partial" "$private/cache/archives/partial"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" >"$private/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^deb[[:space:]]/deb-src /p' "$file" >"$private/sources.list.d/$(basename "$file")"
  done
  local apt=(apt-get -q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$private/sources.list.d"
    -o "Dir::State::Lists=$private/lists" -o "Dir::Cache=$private/cache" -o APT::Sandbox::User=root)
  "${apt[@]}" update >"$private/update.log" 2>&1 || {
    cat "$private/update.log" >&2
    rm -rf "$private"
    return 1
  }
  mkdir -p "$private/download"
  (cd "$private/download" && "${apt[@]}" source --download-only "$package=$version") >&2 || {
    rm -rf "$private"
    return 1
  }
  rm -rf "$into"
  dpkg-source --no-check -x "$private/download/"*.dsc "$into" >&2 || {
    rm -rf "$private" "$into"
    return 1
  }
  rm -rf "$private"
}

# Writes the CMake toolchain for mingw-w64 with the posix thread model (which gives the standard
# library its threads) to file $1. The programs link the compiler's runtime DLLs, as Qt's do.
write_toolchain() {
  cat >"$1" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}
