#!/usr/bin/env bash
# Every page of both programs against its design (tests/wine/layout/page_tables.py):
# the sample product walked with the keyboard chords, installer and then the installed
# uninstaller, once at 96 DPI and once at 144 DPI. While each program shows its finish
# page all its pages still exist, hidden; the driver reads their controls' places, texts,
# styles and stacking order, and the check compares them with the design at that DPI.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"

layout_check="$QLX_SOURCE_DIR/tests/wine/layout/check_page_layout.py"

qlx_walk_on_finish() {
  ud layout >"$QLX_WINE_DIR/$1.layout"
  local report
  report=$(python3 "$layout_check" "$1" "$QLX_WINE_DIR/$1.layout")
  check "$1 at $dpi DPI: every page as designed" "^$1: [0-9]+ pages checked at $dpi DPI, 0 faults$" "$report"
}

for dpi in 96 144; do
  qlx_wine_begin
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
  QLX_WALK_SHOTS="$QLX_ARTIFACTS/page_layout_$dpi"
  rm -rf "$QLX_WALK_SHOTS"
  source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
  qlx_installer_setup
  qlx_simulate_sample_machine || { check "the simulated machine is prepared" "^ready$" "failed"; break; }
  qlx_walk_installer || break
  qlx_walk_uninstaller "" || break
  qlx_wine_end
done

qlx_checks_summary page_layout
