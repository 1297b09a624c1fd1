#!/usr/bin/env bash
# Runs the sample product's installer in a Wine prefix that simulates a machine with
# two AutoCAD versions, walks the wizard page by page with the UI driver, keeps a
# screenshot of every page in artifacts/demo/ and shows what the run left behind.
set -uo pipefail
cd "$(dirname "$0")"
root=$PWD

if [ "$(id -u)" = 0 ]; then
  scripts/install-deps.sh || { echo "dependency installation failed"; exit 1; }
fi
echo "== building the Windows programs (win64 preset)"
cmake --preset win64 >/dev/null && cmake --build --preset win64 >/dev/null || { echo "build failed"; exit 1; }

export QLX_BUILD_DIR="$root/build/win64" QLX_SOURCE_DIR="$root"
export QLX_ARTIFACTS="$root/artifacts/demo"
rm -rf "$QLX_ARTIFACTS"
source tests/wine/harness.sh
source tests/wine/simulate-autocad.sh
qlx_wine_begin
source tests/wine/installer-scenario.sh

step() { echo; echo "== $*"; }
show_page() {
  local page=$1 shot=$2
  ud wait -w "$page" -t 30000 >/dev/null
  sleep 0.4
  qlx_screenshot "$shot"
  echo "-- $page (screenshot artifacts/demo/$shot.png)"
  ud list -w "$page" | grep -E 'text=.' | sed -E 's/^.*(name=[^ ]+).* text=/   \1: /'
}

step "a machine with AutoCAD 2010 (32-bit) and AutoCAD 2018 (64-bit)"
qlx_installer_setup
qlx_simulate_autocad \
  '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010' \
  '64|R22.0\ACAD-1001:804|C:\Program Files\Autodesk\AutoCAD 2018' || exit 1
echo "sample product in C:\\Setup:"; ls "$QLX_SETUP_DIR" | sed 's/^/   /'

step "QlxInstaller.exe, driven with Shift+letter chords as a user would press them"
qlx_start_installer
show_page Form1 01-welcome
ud chord -w Form1 N >/dev/null
show_page Form2 02-licence
ud click -w Form2 -c Option1 >/dev/null
ud chord -w Form2 N >/dev/null
show_page Form3 03-user-information
ud type -w Form3 -c Text1 '张三' >/dev/null
ud type -w Form3 -c Text2 '青龙设计院' >/dev/null
ud chord -w Form3 N >/dev/null
show_page Form4 04-versions
ud chord -w Form4 N >/dev/null
show_page Form7 05-install-folder
ud chord -w Form7 N >/dev/null
ud wait -w Form6 -t 60000 >/dev/null
show_page Form6 06-finish
ud click -w Form6 -c Check1 >/dev/null
ud chord -w Form6 F >/dev/null
ud gone -w Form6 >/dev/null
wait "$qlx_installer_pid"
echo "installer exit status: $?"

step "what the installation left behind"
echo "(the progress page does not run an install engine yet: only the folder chosen on the install folder page is created)"
echo "-- product key:"
qlx_reg_query 'HKLM\SOFTWARE\青龙系列\QLX' /reg:32 | iconv -f GBK -t UTF-8 -c | sed 's/^/   /'
echo "-- install folder:"
(cd "$WINEPREFIX/drive_c/Program Files" 2>/dev/null && find 青龙系列 2>/dev/null | head -20 | sed 's/^/   /')
echo
echo "Screenshots: $QLX_ARTIFACTS"
