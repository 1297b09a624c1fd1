# Sourced by every Wine test: a private copy of a prepared Wine prefix, a private Xvfb
# display, and clean-up of exactly what the test started.
#
#   source tests/wine/harness.sh
#   qlx_wine_begin            # prefix in $WINEPREFIX, display in $DISPLAY (a private
#                             # Xvfb, or the display in use when QLX_USE_DISPLAY=1)
#   qlx_wine prog.exe args    # runs a 64-bit program, waits for it
#   qlx_wine_end              # also runs on exit
#
# The template prefix is built once per build folder ($QLX_WINE_TEMPLATE) and copied
# per test, because wineboot costs ~10 s and a copy ~0.3 s.

set -u
: "${QLX_BUILD_DIR:?QLX_BUILD_DIR must name the win64 build folder}"
QLX_WINE_TEMPLATE="${QLX_WINE_TEMPLATE:-$QLX_BUILD_DIR/wine-template}"
QLX_ARTIFACTS="${QLX_ARTIFACTS:-$QLX_BUILD_DIR/artifacts}"

export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

qlx_log() { echo "[wine] $*" >&2; }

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
  WINEPREFIX="$tmp" wineserver -w
  _qlx_unlink_home_folders "$tmp"
  rm -rf "$QLX_WINE_TEMPLATE"
  mv "$tmp" "$QLX_WINE_TEMPLATE"
}

qlx_template_ready() {
  mkdir -p "$(dirname "$QLX_WINE_TEMPLATE")"
  (
    flock 9
    [ -f "$QLX_WINE_TEMPLATE/system.reg" ] || _qlx_template_build
  ) 9>"$QLX_WINE_TEMPLATE.lock"
}

_qlx_xvfb_start() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$fdfile" 2>/dev/null &
  QLX_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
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
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  [ -n "${QLX_XVFB_PID:-}" ] && kill "$QLX_XVFB_PID" 2>/dev/null || true
  [ -n "${QLX_WINE_DIR:-}" ] && [ "${QLX_KEEP_PREFIX:-0}" != 1 ] && rm -rf "$QLX_WINE_DIR"
  QLX_XVFB_PID= QLX_WINE_DIR=
}

# Windows path of a host path inside the prefix's C: drive.
qlx_c_drive() { echo "$WINEPREFIX/drive_c"; }

qlx_wine() { wine "$@"; }

# Reads one registry value as Wine sees it now (the .reg files lag until wineserver exits).
qlx_reg_query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }

qlx_screenshot() { import -window root "$QLX_ARTIFACTS/$1.png" 2>/dev/null || true; }
