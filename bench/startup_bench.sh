#!/usr/bin/env bash
# Start-up of QlxInstaller under Wine: time from its process start to the welcome page
# on screen, in a fresh prefix with two AutoCAD versions, against three yardsticks timed
# in the same run: a minimal Win32 program that opens one window, the same program with
# the programs' manifest and common controls started (the theme's own cost), and an NSIS
# "Modern UI" wizard with a Simplified Chinese welcome page (bench/nsis_welcome.nsi, the
# kind of installer users already know). The installer runs once with the sample
# product's configuration and, against the bare program, once with a generated one of
# 501 platform sections (the most detection reads), the sample's sections repeated.
# Prints every run and the medians; asserts nothing. The figures are the probe's
# (tests/wine/startup/startup_probe.cpp). Installs Debian's nsis when missing, as root.
#
#   QLX_BUILD_DIR=<win64 build folder> QLX_SOURCE_DIR=<sources> bench/startup_bench.sh [RUNS]
#
# With QLX_STARTUP_TRACE=1 it then starts the installer once more with the sample
# configuration under Wine's tracing and prints where the start-up went: library loads,
# threads, COM calls, page windows and their showing, the control file, message boxes,
# each in ms from the image load (bench/startup_timeline.py). Tracing slows every listed
# call a little.
set -u
runs=${1:-15}
: "${QLX_SOURCE_DIR:=$(cd "$(dirname "$0")/.." && pwd)}"
: "${QLX_BUILD_DIR:=$QLX_SOURCE_DIR/build/win64}"
export QLX_SOURCE_DIR QLX_BUILD_DIR
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
qlx_wine_begin
setup="$WINEPREFIX/drive_c/Setup"
mkdir -p "$setup"
cp -r "$QLX_BUILD_DIR/sample-product/." "$setup/"
cp "$QLX_BUILD_DIR/installer/QlxInstaller.exe" "$QLX_BUILD_DIR/uninstaller/Uninstall.exe" "$setup/"
cp "$QLX_BUILD_DIR/tests/wine/startup/qlx_minimal_window.exe" "$QLX_BUILD_DIR/tests/wine/startup/qlx_themed_window.exe" \
  "$setup/"
command -v makensis >/dev/null || apt-get install -y nsis >/dev/null || exit 1
makensis -V1 -DOUTFILE="$setup/nsis_welcome.exe" "$QLX_SOURCE_DIR/bench/nsis_welcome.nsi" >/dev/null || exit 1
qlx_simulate_autocad \
  '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010' \
  '64|R22.0\ACAD-1001:804|C:\Program Files\Autodesk\AutoCAD 2018' || exit 1

# The sample's header sections, then sections 0 ... 500, each a copy of sample section
# (number modulo the sample's count).
sample="$QLX_SOURCE_DIR/samples/product/QlxInstaller.ini.utf8"
big="$WINEPREFIX/drive_c/Setup501"
mkdir -p "$big"
cp -r "$setup/." "$big/"
awk '
  /^\[[0-9]+\]/ { current = substr($0, 2, length($0) - 2); count++; next }
  current == "" { print; next }
  { body[current] = body[current] $0 "\n" }
  END { for (i = 0; i <= 500; i++) printf "[%d]\n%s", i, body[i % count] }
' "$sample" | iconv -f UTF-8 -t CP936 >"$big/QlxInstaller.ini"

probe() {  # configuration folder, yardstick
  wine "$QLX_BUILD_DIR/tests/wine/startup/qlx_startup_probe.exe" "$runs" \
    "$1\QlxInstaller.exe" 'C:\Setup\'"$2" 2>/dev/null | tr -d '\r'
}
echo "A = QlxInstaller.exe to its welcome page (sample configuration, 3 platform sections),"
echo "B = a minimal one-window program"
probe 'C:\Setup' qlx_minimal_window.exe
echo
echo "A = QlxInstaller.exe to its welcome page (501 platform sections), B = the same minimal program"
probe 'C:\Setup501' qlx_minimal_window.exe
echo
echo "A = QlxInstaller.exe (sample configuration), B = the one-window program with the programs'"
echo "manifest and common controls"
probe 'C:\Setup' qlx_themed_window.exe
echo
echo "A = QlxInstaller.exe (sample configuration), B = an NSIS Modern UI wizard to its welcome page"
probe 'C:\Setup' nsis_welcome.exe

if [ -n "${QLX_STARTUP_TRACE:-}" ]; then
  relayed='ShowWindow;CreateThread;CoInitializeEx;CoGetObject;CoCreateInstance;InitCommonControlsEx;CreateWindowExW;LoadLibraryW;LoadLibraryExW;SHGetSpecialFolderLocation;MessageBoxW'
  wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d "$relayed" /f >/dev/null 2>&1
  trace="$QLX_WINE_DIR/startup.trace"
  WINEDEBUG=+timestamp,+pid,+loaddll,+relay wine "$QLX_BUILD_DIR/tests/wine/startup/qlx_startup_probe.exe" 1 \
    'C:\Setup\QlxInstaller.exe' 'C:\Setup\qlx_minimal_window.exe' >/dev/null 2>"$trace"
  echo
  echo "Start-up of QlxInstaller.exe (sample configuration), traced:"
  python3 "$QLX_SOURCE_DIR/bench/startup_timeline.py" "$trace" QlxInstaller.exe
  echo
  echo "Start-up of the minimal program, traced:"
  python3 "$QLX_SOURCE_DIR/bench/startup_timeline.py" "$trace" qlx_minimal_window.exe
fi
