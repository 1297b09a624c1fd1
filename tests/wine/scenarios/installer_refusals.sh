#!/usr/bin/env bash
# QlxInstaller refuses to start: without its configuration file it shows the error
# before any page and ends with 1619, and beside a running acad.exe it shows the AutoCAD
# warning and ends with 1618, which deployment tools retry. A second copy beside a
# running one ends at once and silently (1618).
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
qlx_installer_setup

# ---- no configuration file
mv "$QLX_SETUP_DIR/QlxInstaller.ini" "$QLX_SETUP_DIR/QlxInstaller.ini.away"
qlx_start_installer
qlx_answer_start_up_message ok
check "missing configuration" "^message .*title=错误 text=安装配置文件不存在，安装中止！$" "$qlx_answer"
check_not "no page was visible before it" "name=Form" "$qlx_windows_seen"
check_exit_code "the program ends: no configuration (1619)" "$qlx_installer_pid" 1619
# On 64-bit Windows the control goes to SysWOW64, the folder the wizard scenario finds it in.
check_not "the button control is not put in place" "xpbutton" "$(ls "$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")")"
mv "$QLX_SETUP_DIR/QlxInstaller.ini.away" "$QLX_SETUP_DIR/QlxInstaller.ini"

# ---- a second copy
qlx_start_installer
first_pid=$qlx_installer_pid
check "the first copy shows its welcome page" "name=Form1 visible=1" "$(ud wait -w Form1 -t 30000)"
qlx_start_installer
check_not "the second copy asks nothing" "^message" "$(ud answer ok -t 3000)"
check_exit_code "the second copy ends: another copy runs (1618)" "$qlx_installer_pid" 1618
check "one welcome page, the first copy's" "^1$" "$(ud list | grep -c 'name=Form1 visible=1')"
ud chord -w Form1 C >/dev/null
ud answer yes >/dev/null
check_exit_code "the first copy, cancelled, ends with 1602" "$first_pid" 1602

# ---- AutoCAD running
cp "$QLX_BUILD_DIR/tests/wine/fixtures/acad.exe" "$QLX_WINE_DIR/acad.exe"
wine "$QLX_WINE_DIR/acad.exe" >/dev/null 2>&1 &
qlx_wait_for 10 qlx_process_running acad.exe || echo "acad.exe is not listed among the processes"
qlx_start_installer
qlx_answer_start_up_message ok
check "AutoCAD running" "^message .*title=警告 text=AutoCAD正在运行，请先将其关闭！$" "$qlx_answer"
check_not "no page was visible before it" "name=Form" "$qlx_windows_seen"
check_exit_code "the program ends: try again later (1618)" "$qlx_installer_pid" 1618

qlx_checks_summary installer_refusals
