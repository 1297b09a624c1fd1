#!/usr/bin/env bash
# The progress pages when the machine gets in the way, with faults that really happen
# under Wine (running as root, Wine writes over read-only files, so a folder standing
# where a file must go is the target that cannot be written):
#  - a run that fails: a shortcut file held open by another program cannot be saved;
#    the installer shows "错误" with the reason and ends without its finish page;
#  - an installation that partly fails: a product file held open, and a folder where a
#    shared file must go; the installation completes, and one "提示" notice names both
#    places and the run log, which says why; the version stays unmarked, and the next
#    installation, with both places free, completes it;
#  - a removal that partly fails: the product file still held open; the notice names
#    the folder that could not be removed, and the uninstaller reaches its finish page.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
QLX_WALK_SHOTS="$QLX_ARTIFACTS/engine_faults"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
rm -rf "$QLX_WALK_SHOTS"
qlx_installer_setup
qlx_simulate_autocad '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010' || exit 1

installed='C:\Program Files (x86)\青龙系列\QLX4.0'
shortcuts='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\青龙系列\QLX'
holder="$QLX_BUILD_DIR/tests/wine/fixtures/qlx_file_holder.exe"

# Holds the file at the Windows PATH open, unshared, until release_files; waits until it does.
hold_file() {
  local said="$QLX_WINE_DIR/holder.$RANDOM"
  mkdir -p "$(dirname "$(qlx_prefix_path "$1")")"
  wine "$holder" "$1" >"$said" 2>/dev/null &
  qlx_wait_for 10 grep -q held "$said" || echo "the holder could not open $1"
}
release_files() { wine taskkill /f /im qlx_file_holder.exe >/dev/null 2>&1; }

# The message box the progress page shows, answered OK; in $shown.
answer_progress_message() {
  shown=$(ud answer ok -t 60000)
  check "$1: a message box" '^message ' "$shown"
}

# The log file a notice names, as a host path.
named_log() { qlx_prefix_path "$(sed -nE 's/.*详情请见日志文件：(.*\.log)$/\1/p' <<<"$1")"; }

# ---- the run fails: the uninstaller's shortcut is held open
hold_file "$shortcuts\\卸载青龙建筑.lnk"
qlx_walk_installer_to_folder_page || { qlx_checks_summary engine_faults; exit 1; }
ud chord -w Form7 N >/dev/null
answer_progress_message "run fails"
check "run fails: \"错误\" with the reason, product and version" '^message .*title=错误 text=.+，QLX4\.0安装失败！$' "$shown"
check "run fails: the installer ends" '^gone$' "$(ud gone -w Form5 -t 10000)"
check_exit_code "run fails: the program has ended, failed (1603)" "$qlx_installer_pid" 1603
check_not "run fails: no finish page" 'name=Form6 visible=1' "$(ud list)"
log=$(qlx_walk_logs | tail -1)
check "run fails: the log says what ended the run" 'create shortcut .*卸载青龙建筑\.lnk .*run ended: ' "$(cat "$log" 2>/dev/null)"
check "run fails: what was done before it stays" 'InstallPath +REG_SZ' \
  "$(qlx_reg_query_utf8 'HKLM\SOFTWARE\青龙系列\QLX' /reg:32)"
check_not "run fails: no version was installed" 'AutoCAD2010' \
  "$(qlx_reg_query_utf8 'HKLM\SOFTWARE\青龙系列\QLX' /reg:32)"
release_files

# ---- the installation partly fails: a product file held open, a folder in a file's place
hold_file "$installed\\AutoCAD2010\\qlx.lsp"
readme="$(qlx_prefix_path "$installed")/QLX Shared/readme.txt"
rm -f "$readme" && mkdir -p "$readme/in the way"
qlx_walk_installer_to_folder_page || { qlx_checks_summary engine_faults; exit 1; }
ud chord -w Form7 N >/dev/null
answer_progress_message "install partly fails"
check "install partly fails: \"提示\" headed by what it is about" '^message .*title=提示 text=以下文件、文件夹或注册表项未能处理：\\n' "$shown"
check "install partly fails: names the file held open" "$(literal "\\n$installed\\AutoCAD2010\\qlx.lsp\\n")" "$shown"
check "install partly fails: names the file a folder stands in for" "$(literal "\\n$installed\\QLX Shared\\readme.txt\\n")" "$shown"
log=$(named_log "$shown")
check "install partly fails: names the run log, which exists" '^found$' "$([ -f "$log" ] && echo found)"
log_text=$(cat "$log" 2>/dev/null)
check "install partly fails: the log says which file was not copied" \
  "^.*  not copied $(literal "$installed\\AutoCAD2010\\qlx.lsp")  =>  " "$log_text"
check "install partly fails: the log names the shared file too" \
  "^.*  not copied $(literal "$installed\\QLX Shared\\readme.txt")  =>  " "$log_text"
qlx_walk_installer_finish 1604 || { qlx_checks_summary engine_faults; exit 1; }
check_not "install partly fails: the version stays unmarked, for the next run" 'AutoCAD2010简体中文版 +REG_SZ +Y' \
  "$(qlx_reg_query_utf8 'HKLM\SOFTWARE\青龙系列\QLX' /reg:32)"

# ---- the next installation, with the file free and the folder gone, completes it
release_files
rm -rf "$readme"
qlx_walk_installer_to_folder_page || { qlx_checks_summary engine_faults; exit 1; }
ud chord -w Form7 N >/dev/null
qlx_walk_installer_finish 0 || { qlx_checks_summary engine_faults; exit 1; }
check "the next installation: the version is installed" 'AutoCAD2010简体中文版 +REG_SZ +Y' \
  "$(qlx_reg_query_utf8 'HKLM\SOFTWARE\青龙系列\QLX' /reg:32)"
check "the next installation: the shared file is in place" '^found$' "$([ -f "$readme" ] && echo found)"
hold_file "$installed\\AutoCAD2010\\qlx.lsp"

# ---- the removal partly fails: the product file is still held open
qlx_start_uninstaller
_qlx_walk_reach Form7 "uninstaller: the version page" || { qlx_checks_summary engine_faults; exit 1; }
ud chord -w Form7 N >/dev/null
answer_progress_message "removal partly fails"
check "removal partly fails: \"提示\" names the file that stayed" \
  "^message .*title=提示 text=以下文件、文件夹或注册表项未能处理：\\\\n.*$(literal "$installed\\AutoCAD2010\\qlx.lsp\\n")" "$shown"
check "removal partly fails: names the run log" '^found$' "$(log=$(named_log "$shown"); [ -f "$log" ] && echo found)"
check "removal partly fails: the finish page follows" "name=Form8 visible=1" "$(ud wait -w Form8 -t 60000)"
check "removal partly fails: the file held open stays" '^qlx\.lsp$' "$(ls "$(qlx_prefix_path "$installed")/AutoCAD2010")"
check_not "removal partly fails: the rest of the folder went" 'QLX Shared' "$(ls "$(qlx_prefix_path "$installed")")"
ud click -w Form8 -c Check1 >/dev/null
ud chord -w Form8 F >/dev/null
check_exit_code "removal partly fails: the uninstaller ends, done with leftovers (1604)" "$qlx_uninstaller_pid" 1604

qlx_checks_summary engine_faults
