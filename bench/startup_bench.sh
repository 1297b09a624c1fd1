#!/usr/bin/env bash
# Start-up of QlxInstaller under Wine: time from its process start to the welcome page
# on screen, against a minimal Win32 program that opens one window, in a fresh prefix
# with two AutoCAD versions and the sample product. Prints every run and the medians;
# asserts nothing. The figures are the probe's (tests/wine/startup/startup_probe.cpp).
#
#   QLX_BUILD_DIR=<win64 build folder> QLX_SOURCE_DIR=<sources> bench/startup_bench.sh [RUNS]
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
cp "$QLX_BUILD_DIR/tests/wine/startup/qlx_minimal_window.exe" "$setup/"
qlx_simulate_autocad \
  '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010' \
  '64|R22.0\ACAD-1001:804|C:\Program Files\Autodesk\AutoCAD 2018' || exit 1

echo "A = QlxInstaller.exe to its welcome page, B = a minimal one-window program"
wine "$QLX_BUILD_DIR/tests/wine/startup/qlx_startup_probe.exe" "$runs" \
  'C:\Setup\QlxInstaller.exe' 'C:\Setup\qlx_minimal_window.exe' 2>/dev/null | tr -d '\r'
