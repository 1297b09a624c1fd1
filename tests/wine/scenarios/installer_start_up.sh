#!/usr/bin/env bash
# What the sample configuration asks QlxInstaller to do before its first page, done by
# the real program: a configured helper program that runs is stopped (one that is not
# configured runs on), and an older release whose uninstaller is in the system folder is
# offered for removal: Cancel leaves it, No deletes its uninstaller, Yes starts it; each
# answer ends the installer before any page shows.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
qlx_installer_setup

sleeper="$QLX_BUILD_DIR/tests/wine/fixtures/qlx_fixture_sleeper.exe"

# Starts a waiting program under the file name NAME and waits until Windows lists it.
start_program_named() {
  cp "$sleeper" "$QLX_WINE_DIR/$1"
  wine "$QLX_WINE_DIR/$1" >/dev/null 2>&1 &
  qlx_wait_for 10 qlx_process_running "$1" || echo "$1 is not listed among the processes"
}

not_running() { ! qlx_process_running "$1"; }

# The icons the window system holds for the installer's page window: each image's size,
# and "program" when it shows the program icon's opaque blue disc (0, 84, 166).
page_window_icons() {
  local window
  window=$(xwininfo -root -tree | grep '("qlxinstaller.exe"' | grep -v '"Default IME"' | awk '{print $1; exit}')
  [ -n "$window" ] || return
  xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' |
    awk -v disc=$((0xFF0054A6)) '
      { value[NR] = $1 }
      END {
        for (i = 1; i + 1 <= NR; i += 2 + value[i] * value[i + 1]) {
          found = ""
          for (j = i + 2; j < i + 2 + value[i] * value[i + 1]; j++) if (value[j] == disc) found = " program"
          printf "%dx%d%s;", value[i], value[i + 1], found
        }
      }'
}

# ---- a configured process runs: the installer stops it before its welcome page
start_program_named qlxhelper.exe
start_program_named bystander.exe
qlx_start_installer
check "the welcome page shows" "name=Form1 visible=1" "$(ud wait -w Form1 -t 30000)"
check "the page window shows the program's icon, large and small" "32x32 program;.*16x16 program;" \
  "$(page_window_icons)"
qlx_wait_for 10 not_running qlxhelper.exe
check "the configured qlxhelper.exe was stopped" '^stopped$' \
  "$(qlx_process_running qlxhelper.exe && echo running || echo stopped)"
check "a process the configuration does not name runs on" '^running$' \
  "$(qlx_process_running bystander.exe && echo running || echo stopped)"
ud chord -w Form1 C >/dev/null
ud answer yes >/dev/null
check_exit_code "cancelled at the welcome page: the user's exit (1602)" "$qlx_installer_pid" 1602

# ---- an older release: its uninstaller in the system folder (3.0's is not there)
old_uninstaller="$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")/QLX3.5Uninstall.exe"
question='^message .*title=提示 text=您已经安装过旧版本QLX3\.5,是（安全卸载）否（强制卸载：无法安全卸载时使用）将其卸载？$'
answer_old_release() {  # BUTTON: answers the question; the installer must end without a page
  qlx_start_installer
  qlx_answer_start_up_message "$1"
  check "$1: the question names the release whose uninstaller exists" "$question" "$qlx_answer"
  check_not "$1: no page was visible" "name=Form" "$qlx_windows_seen"
  check_exit_code "$1: the installer ends: an older release (1638)" "$qlx_installer_pid" 1638
}
cp "$sleeper" "$old_uninstaller"

answer_old_release cancel
check "cancel: the older uninstaller stays" '^kept$' "$([ -f "$old_uninstaller" ] && echo kept || echo gone)"
check_not "cancel: the older uninstaller was not started" '.' \
  "$(qlx_process_running QLX3.5Uninstall.exe && echo started)"

answer_old_release no
check "no: the older uninstaller is deleted" '^gone$' "$([ -e "$old_uninstaller" ] && echo kept || echo gone)"

cp "$sleeper" "$old_uninstaller"
answer_old_release yes
qlx_wait_for 10 qlx_process_running QLX3.5Uninstall.exe
check "yes: the older uninstaller runs" '^started$' "$(qlx_process_running QLX3.5Uninstall.exe && echo started)"
check "yes: its file stays" '^kept$' "$([ -f "$old_uninstaller" ] && echo kept || echo gone)"

qlx_checks_summary installer_start_up
