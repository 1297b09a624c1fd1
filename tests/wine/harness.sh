# Sourced by every Wine test: a private copy of a prepared Wine prefix, a private Xvfb
# display, and clean-up of exactly what the test started.
#
#   source tests/wine/harness.sh
#   qlx_wine_begin            # prefix in $WINEPREFIX, display in $DISPLAY (a private
#                             # Xvfb, or the display in use when QLX_USE_DISPLAY=1)
#   qlx_wine prog.exe args    # runs a 64-bit program, waits for it
#   qlx_wait_for SECONDS COMMAND...   # until COMMAND succeeds; status 1 when time runs out
#   qlx_wine_end              # also runs on exit
#
# The template prefix is built once per build folder ($QLX_WINE_TEMPLATE) and copied
# per test, because wineboot costs ~10 s and a copy ~0.3 s. A template without the
# current $QLX_TEMPLATE_MARK (one made before its settings changed) is built again.

set -u
source "$(dirname "${BASH_SOURCE[0]}")/fixed-addresses.sh"
: "${QLX_BUILD_DIR:?QLX_BUILD_DIR must name the win64 build folder}"
QLX_WINE_TEMPLATE="${QLX_WINE_TEMPLATE:-$QLX_BUILD_DIR/wine-template}"
QLX_ARTIFACTS="${QLX_ARTIFACTS:-$QLX_BUILD_DIR/artifacts}"

export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
QLX_TEMPLATE_MARK=qlx-template-2
# The Song typeface the pages ask for (宋体, SimSun), as a Chinese Windows has it: Wine
# brings none, and without it the pages fall back to a sans-serif face with narrower
# blanks, which moves every header title that is placed with leading blanks.
QLX_SONG_FONT='AR PL UMing CN'

qlx_log() { echo "[wine] $*" >&2; }

# Runs COMMAND every 50 ms until it succeeds; status 1 once SECONDS (whole seconds) have
# passed without.
qlx_wait_for() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Replaces the links Wine makes from the user's folders to the host's home folder by
# plain folders, so nothing a test deletes under C:\users can reach host files.
_qlx_unlink_home_folders() {
  local prefix=$1 link
  find "$prefix/drive_c/users" -maxdepth 3 -type l 2>/dev/null | while read -r link; do
    rm -f "$link" && mkdir -p "$link"
  done
}

_qlx_template_build() {
  local tmp="$QLX_WINE_TEMPLATE.tmp.$$"
  rm -rf "$tmp"
  mkdir -p "$tmp"
  qlx_log "building template prefix $QLX_WINE_TEMPLATE"
  WINEPREFIX="$tmp" wineboot -i >/dev/null 2>&1
  WINEPREFIX="$tmp" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  qlx_map_song_font "$tmp"
  WINEPREFIX="$tmp" wineserver -w
  _qlx_unlink_home_folders "$tmp"
  touch "$tmp/$QLX_TEMPLATE_MARK"
  rm -rf "$QLX_WINE_TEMPLATE"
  mv "$tmp" "$QLX_WINE_TEMPLATE"
}

# Wine's font replacements name the installed face that stands for a face it lacks.
qlx_map_song_font() {
  local name
  for name in 宋体 SimSun; do
    WINEPREFIX="$1" wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /t REG_SZ /d "$QLX_SONG_FONT" /f \
      >/dev/null 2>&1
  done
}

qlx_template_ready() {
  mkdir -p "$(dirname "$QLX_WINE_TEMPLATE")"
  (
    flock 9
    [ -f "$QLX_WINE_TEMPLATE/$QLX_TEMPLATE_MARK" ] || _qlx_template_build
  ) 9>"$QLX_WINE_TEMPLATE.lock"
}

_qlx_xvfb_start() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$fdfile" 2>/dev/null &
  QLX_XVFB_PID=$!
  qlx_wait_for 5 test -s "$fdfile"
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
}

qlx_wine_begin() {
  qlx_template_ready
  QLX_WINE_DIR=$(mktemp -d /tmp/qlx-wine.XXXXXX)
  export WINEPREFIX="$QLX_WINE_DIR/prefix"
  cp -a "$QLX_WINE_TEMPLATE" "$WINEPREFIX"
  _qlx_unlink_home_folders "$WINEPREFIX"
  if [ "${QLX_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    qlx_log "using the display $DISPLAY"
  else
    _qlx_xvfb_start
  fi
  mkdir -p "$QLX_ARTIFACTS"
  trap qlx_wine_end EXIT
}

qlx_wine_end() {
  trap - EXIT
  if [ -n "${WINEPREFIX:-}" ] && [ -d "${WINEPREFIX:-}" ]; then
    qlx_wine_stop
  fi
  [ -n "${QLX_XVFB_PID:-}" ] && kill "$QLX_XVFB_PID" 2>/dev/null || true
  [ -n "${QLX_WINE_DIR:-}" ] && [ "${QLX_KEEP_PREFIX:-0}" != 1 ] && rm -rf "$QLX_WINE_DIR"
  QLX_XVFB_PID= QLX_WINE_DIR=
}

# Ends every program of the prefix and waits until the wineserver has written the
# registry files.
qlx_wine_stop() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  return 0
}

qlx_wine() { wine "$@"; }

# Windows path on C: -> host path in the prefix.
qlx_prefix_path() {
  local path=${1#[Cc]:}
  echo "$WINEPREFIX/drive_c${path//\\//}"
}

# Host path -> the same file as Wine's Z: drive names it.
qlx_z_path() {
  local path=$1
  echo "Z:${path//\//\\}"
}

# Whether a program of that file name (acad.exe) runs, as Windows lists the processes
# (Wine's tasklist lists none).
qlx_process_running() {
  wine wmic process get name 2>/dev/null | iconv -f UTF-16 -t UTF-8 2>/dev/null | tr -d '\r' |
    sed 's/ *$//' | grep -qixF -- "$1"
}

# Reads one registry value as Wine sees it now (the .reg files lag until wineserver exits).
qlx_reg_query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }

# Screenshots wait for the drawing to settle: for two grabs in a row alike, at most 3 s.
qlx_screenshot() { qlx_screenshot_file "$QLX_ARTIFACTS/$1.png"; }

qlx_screenshot_file() {
  rm -f "$1"
  qlx_wait_for 3 _qlx_screen_unchanged "$1"
  rm -f "$1.grab.png"
}

# Grabs the screen; succeeds when it is FILE as grabbed before, else keeps it as FILE.
_qlx_screen_unchanged() {
  local file=$1 grab="$1.grab.png"
  import -window root -define png:exclude-chunks=date,time "$grab" 2>/dev/null || return 1
  if cmp -s "$grab" "$file"; then
    return 0
  fi
  mv -f "$grab" "$file"
  return 1
}
