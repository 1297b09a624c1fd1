#!/usr/bin/env bash
# The README's deployment recipes, their command lines read from README.md so that a
# recipe cannot go stale unnoticed, run on the simulated machine as each tool runs them:
#  - Group Policy: the start-up script installs, and a second boot's run detects the
#    product and starts nothing;
#  - Configuration Manager: the installation program refuses with 1618 while AutoCAD
#    runs and installs once it is closed; the uninstall program removes it;
#  - Intune: the install command with a product file held open ends with 1604 and
#    leaves the product undetected and its version unmarked; the next run completes it
#    and ends with 0; the uninstall command removes it;
#  - Ansible: win_package's install command from the copied setup folder, then its
#    removal by the uninstall entry's QuietUninstallString, also with the module's
#    arguments appended (the same switch twice);
#  - the switches administrators type for other installers (/S /SUPPRESSMSGBOXES
#    /NORESTART /SP- and a bare /LOG) install as /VERYSILENT does.
# Detection is the Group Policy script's query of DisplayVersion in the 32-bit view.
# Wine has no network share: the Group Policy script's \\server\deploy\QLX4.0 is read as
# the setup folder C:\Setup, the one change made to a recipe's text.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"

readme="$QLX_SOURCE_DIR/README.md"
product_key='HKLM\SOFTWARE\青龙系列\QLX'
installed='C:\Program Files (x86)\青龙系列\QLX4.0'

# The code block that follows "<!-- recipe: NAME -->" in the README, its indentation
# taken off, with CR LF line ends as a Windows editor saves a batch file.
recipe() {
  python3 - "$readme" "$1" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
found = re.search(r"<!-- recipe: " + re.escape(sys.argv[2]) + r" -->\n\n((?:(?: {4,}.*)?\n)+)", text)
if not found:
    sys.exit("no recipe " + sys.argv[2])
lines = found.group(1).rstrip("\n").split("\n")
indent = min(len(l) - len(l.lstrip(" ")) for l in lines if l.strip())
sys.stdout.write("".join(l[indent:] + "\r\n" for l in lines))
EOF
}

# Runs the command LINE from FOLDER as a deployment tool does and waits for it; sets
# run_exit to the whole Windows exit code, as a batch reads it.
run_line() {
  printf '@cd /d %s\r\n@start "" /wait %s\r\n@echo exit=%%errorlevel%%\r\n' "$1" "$2" >"$WINEPREFIX/drive_c/run.bat"
  run_exit=$(wine cmd /c 'C:\run.bat' 2>/dev/null | tr -d '\r' | sed -n 's/^exit=//p')
}

# The recipe's one command line.
recipe_line() { recipe "$1" | tr -d '\r'; }

# The product as every recipe detects it: the uninstall entry's DisplayVersion, 32-bit view.
detected() {
  qlx_reg_query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\QLX' /v DisplayVersion /reg:32 |
    grep -qE 'DisplayVersion +REG_SZ +4\.0$' && echo detected || echo "not detected"
}

# A version's install marker, read on its own: Wine's reg query of the whole product key
# crashes on the empty UserName a prefix without a registered owner gives.
marker() {
  qlx_reg_query "$product_key" /v "$1" /reg:32 | grep -qE 'REG_SZ +Y$' && echo marked || echo unmarked
}

# A file of C:\Windows\Temp as a host path: Wine keeps that folder as windows\temp.
windows_temp_file() { echo "$WINEPREFIX/drive_c/windows/temp/${1##*\\}"; }

newest_log() {
  find "$WINEPREFIX/drive_c" -name 'QLX4.0-*.log' -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-
}
last_log_line() { tr -d '\r' <"$(newest_log)" 2>/dev/null | grep -v '^$' | tail -1; }

# A removal ends with the uninstaller's removal of itself; the next installation must
# not race the batch that deletes it.
removed() {
  check "$1: exit code 0" '^0$' "$run_exit"
  check "$1: not detected any more" '^not detected$' "$(detected)"
  check "$1: the uninstaller removed itself" '^$' "$(qlx_walk_self_removal)"
}

qlx_installer_setup
qlx_simulate_sample_machine || exit 1

# ---- Group Policy start-up script, at two boots
recipe 'group-policy startup.bat' | sed 's/\\\\server\\deploy\\QLX4\.0/C:\\Setup/' >"$WINEPREFIX/drive_c/startup.bat"
check "the start-up script runs the installer of the setup folder" 'C:\\Setup\\QlxInstaller\.exe" /VERYSILENT' \
  "$(cat "$WINEPREFIX/drive_c/startup.bat")"
printf '@call C:\\startup.bat\r\n@echo exit=%%errorlevel%%\r\n' >"$WINEPREFIX/drive_c/boot.bat"
boot() { run_exit=$(wine cmd /c 'C:\boot.bat' 2>/dev/null | tr -d '\r' | sed -n 's/^exit=//p'); }
boot
check "Group Policy, first boot: exit code 0" '^0$' "$run_exit"
check "Group Policy, first boot: detected" '^detected$' "$(detected)"
gpo_log=$(windows_temp_file "$(sed -n 's/.*\/LOG="\(.*\)".*/\1/p' "$WINEPREFIX/drive_c/startup.bat")")
check "Group Policy, first boot: the log the script names ends with the exit code" '退出代码：0$' \
  "$(tr -d '\r' <"$gpo_log" 2>/dev/null)"
rm -f "$gpo_log"
boot
check "Group Policy, second boot: exit code 0" '^0$' "$run_exit"
check "Group Policy, second boot: the installer was not started" '^none$' \
  "$([ -e "$gpo_log" ] && echo started || echo none)"
run_line 'C:\Setup' "$(recipe_line 'configmgr uninstall')"
removed "Configuration Manager's uninstall program"

# ---- Configuration Manager: AutoCAD running, then closed
cp "$QLX_BUILD_DIR/tests/wine/fixtures/acad.exe" "$QLX_WINE_DIR/acad.exe"
wine "$QLX_WINE_DIR/acad.exe" >/dev/null 2>&1 &
acad_pid=$!
qlx_wait_for 10 qlx_process_running acad.exe || echo "acad.exe is not listed among the processes"
install=$(recipe_line 'configmgr install')
check "Configuration Manager installs from the content folder" '^QlxInstaller\.exe /VERYSILENT$' "$install"
run_line 'C:\Setup' "$install"
check "AutoCAD running: exit code 1618, which the tools retry" '^1618$' "$run_exit"
check "AutoCAD running: the log ends with the exit code" '退出代码：1618$' "$(last_log_line)"
check "AutoCAD running: nothing installed" '^not detected$' "$(detected)"
kill "$acad_pid" 2>/dev/null
wine taskkill /f /im acad.exe >/dev/null 2>&1
qlx_wait_for 10 bash -c '! qlx_process_running acad.exe' 2>/dev/null || sleep 2
run_line 'C:\Setup' "$install"
check "AutoCAD closed, the retry: exit code 0" '^0$' "$run_exit"
check "AutoCAD closed, the retry: detected" '^detected$' "$(detected)"
run_line 'C:\Setup' "$(recipe_line 'configmgr uninstall')"
removed "Configuration Manager's uninstall program"

# ---- Intune: a product file held open, then free
holder="$QLX_BUILD_DIR/tests/wine/fixtures/qlx_file_holder.exe"
held="$installed\\AutoCAD2018\\qlx.lsp"
mkdir -p "$(dirname "$(qlx_prefix_path "$held")")"
wine "$holder" "$held" >"$QLX_WINE_DIR/holder.out" 2>/dev/null &
holder_pid=$!
qlx_wait_for 10 grep -q held "$QLX_WINE_DIR/holder.out" || echo "the holder could not open $held"
install=$(recipe_line 'intune install')
run_line 'C:\Setup' "$install"
check "a file held open: exit code 1604" '^1604$' "$run_exit"
check "a file held open: not detected, so the tool runs the installer again" '^not detected$' "$(detected)"
check "a file held open: its version stays unmarked" '^unmarked$' "$(marker '[Win64]AutoCAD2018简体中文版')"
check "a file held open: the other versions are installed" '^marked$' "$(marker '[Win32]AutoCAD2010简体中文版')"
wine taskkill /f /im qlx_file_holder.exe >/dev/null 2>&1
wait "$holder_pid" 2>/dev/null
run_line 'C:\Setup' "$install"
check "the file free, the next run: exit code 0" '^0$' "$run_exit"
check "the file free, the next run: detected" '^detected$' "$(detected)"
check "the file free, the next run: the version is installed" '^marked$' "$(marker '[Win64]AutoCAD2018简体中文版')"
check "the file free, the next run: the file is the product's" 'QLX 4\.0 for AutoCAD2018' \
  "$(cat "$(qlx_prefix_path "$held")")"
run_line 'C:\Setup' "$(recipe_line 'intune uninstall')"
removed "Intune's uninstall command"

# ---- Ansible: win_package from the copied setup folder, removal by the uninstall entry
playbook=$(recipe 'ansible playbook' | tr -d '\r')
path=$(sed -n 's/^ *path: //p' <<<"$playbook")
arguments=$(sed -n 's/^ *arguments: //p' <<<"$playbook")
mkdir -p "$(qlx_prefix_path "${path%\\*}")"
cp -r "$QLX_SETUP_DIR/." "$(qlx_prefix_path "${path%\\*}")/"
run_line 'C:\' "$path $arguments"
check "Ansible, state present: exit code 0" '^0$' "$run_exit"
check "Ansible, state present: detected" '^detected$' "$(detected)"
check "Ansible, state present: the log the arguments name" '退出代码：0$' \
  "$(tr -d '\r' <"$(windows_temp_file "${arguments##*/LOG=}")" 2>/dev/null)"
quiet=$(qlx_reg_query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\QLX' /v QuietUninstallString /reg:32 |
  sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
check_not "Ansible, state absent: the playbook appends no arguments" 'arguments' \
  "$(sed -n '/QLX 4.0 removed/,$p' <<<"$playbook")"
run_line 'C:\' "$quiet"
removed "Ansible, state absent"

# A playbook that gives arguments to the removal gets the same switch twice.
run_line 'C:\' "$path $arguments"
run_line 'C:\' "$quiet /VERYSILENT"
removed "the QuietUninstallString with /VERYSILENT appended"

# What administrators type for other installers of this kind.
run_line 'C:\Setup' 'QlxInstaller.exe /S /SUPPRESSMSGBOXES /NORESTART /SP- /LOG'
check "/S /SUPPRESSMSGBOXES /NORESTART /SP- /LOG: exit code 0" '^0$' "$run_exit"
check "/S /SUPPRESSMSGBOXES /NORESTART /SP- /LOG: detected" '^detected$' "$(detected)"
check "the accepted switches are logged" '命令行参数“/NORESTART”：本程序无需此项，已接受' "$(tr -d '\r' <"$(newest_log)")"
run_line 'C:\' "$quiet"
removed "the QuietUninstallString after /S"

qlx_checks_summary deployment_recipes
