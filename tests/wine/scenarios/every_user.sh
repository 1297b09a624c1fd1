#!/usr/bin/env bash
# Every user of the machine: a second user logged on (a SID under HKEY_USERS, kept
# alive by a wineserver that stays up for the whole test), the sample machine's third
# user who is not logged on (a hive file listed in ProfileList), and a profile the
# current user's AutoCAD makes after the installation, which the Run value's command
# brings up to the installation. Wine keeps no change made in a mounted hive, so the
# offline user is checked through the log (mounted, reached, unmounted); the host tests
# check what lands in the hive.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/deploy.sh"

release='R22.0\ACAD-1001:804'
profiles="Software\\Autodesk\\AutoCAD\\$release\\Profiles"
installed='C:\Program Files (x86)\青龙系列\QLX4.0'
folder="$installed\\AutoCAD2018"
second='S-1-5-21-0-0-0-1001'
offline='S-1-5-21-0-0-0-1002'
run_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run'
sync_program="$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")/QLX4.0ProfileSync.exe"

value_of() { qlx_reg_query_utf8 "$1" /v "$2" "${@:3}" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
# TEXT as an extended regular expression that matches it literally.
literally() { sed 's/[\\().]/\\&/g' <<<"$1"; }
newest_log() { find "$WINEPREFIX/drive_c/users" -name "$1" -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-; }

qlx_installer_setup
qlx_simulate_sample_machine || exit 1
# Keys under a SID other than the current user's live only as long as the wineserver.
wineserver -p
wine reg add "HKU\\$second\\$profiles\\<<Unnamed Profile>>\\General" /v ACAD /d 'C:\Acad\support;' /f >/dev/null 2>&1
wine reg add "HKU\\$second\\$profiles\\<<Unnamed Profile>>\\Variables" /v TRUSTEDPATHS /d '' /f >/dev/null 2>&1

# ---- installation by a deployment tool: every user with a profile
qlx_deploy_run 'C:\Setup\QlxInstaller.exe /VERYSILENT /VERSIONS=2 /LOG=C:\Setup\install.log'
check "installation: exit code 0" '^0$' "$run_exit"
log=$(cat "$QLX_SETUP_DIR/install.log" 2>/dev/null)
check "the offline user's hive is mounted (the privileges enabled)" \
  "mount C:\\\\users\\\\bob\\\\NTUSER.DAT \\(user $offline, not logged on\\) as HKEY_USERS\\\\QLX-$offline  =>  done \\(backup and restore privileges enabled\\)" "$log"
check "the offline user's profile gets the support path" \
  "add support path .*AutoCAD2018.* under HKEY_USERS\\\\QLX-$offline\\\\.*  =>  1 profile of 1 user: 1 added" "$log"
check "the offline user's profile gets the trusted path" \
  "add trusted path .*AutoCAD2018.* under HKEY_USERS\\\\QLX-$offline\\\\.*  =>  1 profile of 1 user: 1 added" "$log"
check "the offline user's hive is unmounted" "unmount HKEY_USERS\\\\QLX-$offline \\(user $offline\\)  =>  done" "$log"
check "the second user logged on gets the support path" "$(literally "$folder");" \
  "$(value_of "HKU\\$second\\$profiles\\<<Unnamed Profile>>\\General" ACAD)"
check "the second user logged on gets the trusted path" "$(literally "$folder");" \
  "$(value_of "HKU\\$second\\$profiles\\<<Unnamed Profile>>\\Variables" TRUSTEDPATHS)"
check "the sync program is in the system folder" 'there' "$([ -f "$sync_program" ] && echo there)"
command=$(value_of "$run_key" QLX4.0 /reg:64)
check "the Run value starts the sync program" 'SysWOW64\\QLX4\.0ProfileSync\.exe /KEY SOFTWARE\\青龙系列\\QLX$' "$command"

# ---- a profile AutoCAD makes later, then the next logon
wine reg add "HKCU\\$profiles\\Later\\General" /v ACAD /d 'C:\Acad\support;' /f >/dev/null 2>&1
wine reg add "HKCU\\$profiles\\Later\\Variables" /v TRUSTEDPATHS /d '' /f >/dev/null 2>&1
# The batch as cmd reads it, in code page 936 like the value as reg prints it.
command_cp936=$(qlx_reg_query "$run_key" /v QLX4.0 /reg:64 | sed -n 's/^ *QLX4.0 *REG_SZ *//p')
printf '@%s\r\n@echo exit=%%errorlevel%%\r\n' "$command_cp936" >"$WINEPREFIX/drive_c/logon.bat"
logon() { wine cmd /c 'C:\logon.bat' 2>/dev/null | tr -d '\r' | sed -n 's/^exit=//p'; }
check "the logon command: exit code 0" '^0$' "$(logon)"
check "the later profile gets the support path" "^C:\\\\Acad\\\\support;$(literally "$folder");" \
  "$(value_of "HKCU\\$profiles\\Later\\General" ACAD)"
check "the later profile gets the trusted path" "$(literally "$folder");" \
  "$(value_of "HKCU\\$profiles\\Later\\Variables" TRUSTEDPATHS)"
check "the sync program logged what it added" 'General\[ACAD\]  =>  3 profiles of 1 user: 1 added, 2 there already' "$(cat "$(newest_log 'QLX4.0ProfileSync-*.log')" 2>/dev/null)"
logs_before=$(find "$WINEPREFIX/drive_c/users" -name 'QLX4.0ProfileSync-*.log' | wc -l)
start=${EPOCHREALTIME/./}
check "the second logon: exit code 0" '^0$' "$(logon)"
elapsed_ms=$(((${EPOCHREALTIME/./} - start) / 1000))
qlx_log "second logon with nothing to add: $elapsed_ms ms, Wine's cmd and program starts included"
check "the second logon writes no log" "^$logs_before\$" \
  "$(find "$WINEPREFIX/drive_c/users" -name 'QLX4.0ProfileSync-*.log' | wc -l)"

# ---- full removal: the Run value and the sync program go, every user is cleaned
qlx_deploy_run "$(qlx_quiet_uninstall_string) /LOG=C:\\Setup\\remove.log"
check "removal: exit code 0" '^0$' "$run_exit"
log=$(cat "$QLX_SETUP_DIR/remove.log" 2>/dev/null)
check "removal: the Run value goes first" 'delete value .*CurrentVersion\\Run\[QLX4\.0\].*  =>  removed' "$log"
check "removal: the offline user's hive is mounted and cleaned" \
  "remove support path .*AutoCAD2018.* under HKEY_USERS\\\\QLX-$offline\\\\.*  =>  1 profile of 1 user: " "$log"
check "removal: the offline user's hive is unmounted" "unmount HKEY_USERS\\\\QLX-$offline .*  =>  done" "$log"
check "removal: no Run value is left" '^$' "$(value_of "$run_key" QLX4.0 /reg:64)"
check "removal: the sync program is gone" '^$' "$([ -e "$sync_program" ] && echo there)"
check "removal: the second user's support path is clean" '^C:\\Acad\\support;$' \
  "$(value_of "HKU\\$second\\$profiles\\<<Unnamed Profile>>\\General" ACAD)"
check "removal: the later profile is clean" '^C:\\Acad\\support;$' "$(value_of "HKCU\\$profiles\\Later\\General" ACAD)"

qlx_checks_summary every_user
