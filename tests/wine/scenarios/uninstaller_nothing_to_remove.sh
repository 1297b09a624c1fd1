#!/usr/bin/env bash
# The uninstaller with nothing it could remove goes straight to its finish page, and
# Finish removes what is left of the product: the installed uninstaller with its
# configuration but no version installed (its uninstall entry and configuration go, a
# configured helper program that runs is stopped at start; the batch file deletes the
# program and itself), and an uninstaller without a configuration file (it knows no
# product, so neither the other uninstall entries nor the program, which it cannot tell
# for an installed copy, go).
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
qlx_installer_setup

sleeper="$QLX_BUILD_DIR/tests/wine/fixtures/qlx_fixture_sleeper.exe"
system=$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")
installed_uninstaller="$QLX_SYSTEM_FOLDER\\QLX4.0Uninstall.exe"
uninstall_root='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall'

start_program_named() {
  cp "$sleeper" "$QLX_WINE_DIR/$1"
  wine "$QLX_WINE_DIR/$1" >/dev/null 2>&1 &
  qlx_wait_for 10 qlx_process_running "$1" || echo "$1 is not listed among the processes"
}

not_running() { ! qlx_process_running "$1"; }
none_of() { local f; for f in "$@"; do [ ! -e "$f" ] || return 1; done; }

# Starts PROGRAM (a Windows path), which must show its finish page without its version
# page, and leaves it with Shift+F.
finish_at_once() {
  local what=$1 program=$2 pid page
  wine "$program" >/dev/null 2>&1 &
  pid=$!
  check "$what: the finish page" "name=Form8 visible=1" "$(ud wait -w Form8 -t 30000)"
  page=$(ud list)
  check "$what: says the removal is complete" "name=Label1 .*text=卸载成功$" "$page"
  check_not "$what: no version page" "name=Form7 visible=1" "$page"
  [ -n "${3:-}" ] && "$3"
  ud click -w Form8 -c Check1 >/dev/null  # no browser in the prefix
  ud chord -w Form8 F >/dev/null
  check "$what: Shift+F ends the program" "^gone$" "$(ud gone -w Form8)"
  check_exit "$what: exit status 0" "$pid"
}

# ---- installed uninstaller, nothing installed: an entry as an installation leaves it
cp "$QLX_SETUP_DIR/Uninstall.exe" "$system/QLX4.0Uninstall.exe"
cp "$QLX_SETUP_DIR/Uninstall.ini" "$system/QLX4.0Uninstall.ini"
wine reg add "$uninstall_root\\QLX" /v DisplayName /d 青龙建筑QLX4.0 /f /reg:32 >/dev/null 2>&1
wine reg add "$uninstall_root\\Other" /v DisplayName /d 其他产品 /f /reg:32 >/dev/null 2>&1
check "the product's uninstall entry is there" '青龙建筑' "$(qlx_reg_query_utf8 "$uninstall_root\\QLX" /reg:32)"
start_program_named qlxhelper.exe
start_program_named bystander.exe

helper_stopped() {
  qlx_wait_for 10 not_running qlxhelper.exe
  check "the configured qlxhelper.exe was stopped" '^stopped$' \
    "$(qlx_process_running qlxhelper.exe && echo running || echo stopped)"
  check "a process the configuration does not name runs on" '^running$' \
    "$(qlx_process_running bystander.exe && echo running || echo stopped)"
}
finish_at_once "nothing installed" "$installed_uninstaller" helper_stopped
qlx_wait_for 10 none_of "$system/QLX4.0Uninstall.exe" "$system/QLX4.0Uninstall.ini" "$system/DelMe.bat"
check "nothing installed: the uninstaller, its configuration and DelMe.bat are gone" '^$' \
  "$(ls "$system" | grep -E '^(QLX4\.0Uninstall\.(exe|ini)|DelMe\.bat)$')"
check_not "nothing installed: its uninstall entry is deleted" '青龙建筑' "$(qlx_reg_query_utf8 "$uninstall_root\\QLX" /reg:32)"
check "nothing installed: another product's entry stays" '其他产品' "$(qlx_reg_query_utf8 "$uninstall_root\\Other" /reg:32)"

# ---- an uninstaller without a configuration file, in a folder of its own
tools="$WINEPREFIX/drive_c/Tools"
mkdir -p "$tools"
cp "$QLX_SETUP_DIR/Uninstall.exe" "$tools/Uninstall.exe"
echo kept >"$tools/notes.txt"
finish_at_once "no configuration" 'C:\Tools\Uninstall.exe'
sleep 3  # as long as a batch would take to delete the program
check_line "no configuration: the program and the folder's other file stay, no DelMe.bat" 'notes.txt Uninstall.exe' \
  "$(ls "$tools" | xargs)"
check "no configuration: the other uninstall entries stay" '其他产品' "$(qlx_reg_query_utf8 "$uninstall_root\\Other" /reg:32)"

qlx_checks_summary uninstaller_nothing_to_remove
