#!/usr/bin/env bash
# The sample product's whole life on the simulated machine, driven through the real
# windows with the keyboard chords: QlxInstaller installs every version it can, and
# everything it writes is read back (product key, uninstall entry, every profile of both
# users, start-up keys in both forms, the file type, files, shortcuts, the control, the
# log); the installed uninstaller then removes one version, and on a second run the
# rest, after AutoCAD 2018's registration has gone, with a foreign shortcut in the
# series' Start menu folder and the uninstaller made read-only. At the end the machine
# differs from the one before only by what the product keeps by design.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
source "$QLX_SOURCE_DIR/tests/wine/machine-state.sh"
QLX_WALK_SHOTS="$QLX_ARTIFACTS/round_trip"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
rm -rf "$QLX_WALK_SHOTS"

series_folder='C:\Program Files (x86)\青龙系列'
installed="$series_folder\\QLX4.0"
shared="$installed\\QLX Shared"
system='C:\windows\SysWOW64'
programs='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\青龙系列'
hklm32='HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node'
hklm64='HKEY_LOCAL_MACHINE\SOFTWARE'
product_key="$hklm32\\青龙系列\\QLX"
uninstall_key="$hklm32\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX"
state="$QLX_WINE_DIR/state"
control_file="$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")/xpbutton.ocx"
control_class="${QLX_BUTTON_CLASS_KEY%\\InprocServer32}"
kept_control_class='C:\Setup\kept-control.reg'

tab=$'\t'

# The profile values an installation for PLATFORM makes of the ones in STATE under
# RELEASE: the support path gains the version's folder and the shared folder, the
# trusted paths the version's folder; each keeps its type.
expected_profiles() {
  python3 - "$1" "$2" "$installed\\$3" "$shared" <<'EOF'
import sys
state, release, folder, shared = sys.argv[1:]
for line in open(state, encoding="utf-8").read().splitlines():
    parts = line.split("\t")
    if len(parts) != 5 or "\\" + release + "\\" not in parts[1] or "\\Profiles\\" not in parts[1]:
        continue
    if parts[1].endswith("\\General") and parts[2] == "ACAD":
        parts[4] += folder + ";" + shared + ";"
    elif parts[1].endswith("\\Variables") and parts[2] == "TRUSTEDPATHS":
        parts[4] += folder + ";"
    else:
        continue
    print("\t".join(parts))
EOF
}

# Start-up puts the button control in place before the first page. Taken away once the
# welcome page shows, the control file and its class are there after an installation
# only if the installation's own "注册控件" step put them there.
take_control_away() {
  rm -f "$control_file"
  wine reg delete "$control_class" /f >/dev/null 2>&1
  check_not "the control and its class are gone before the installation runs" '.' "$(control_in_place)"
}
control_in_place() { ls "$control_file" 2>/dev/null; qlx_reg_query "$QLX_BUTTON_CLASS_KEY" /ve | grep -F xpbutton; }

release_lines() { grep -F "\\$1\\" "$2" | grep -v $'^file\t'; }

# A run log without start-up's own steps (the button control put in place before the
# first page), which every start writes: what is left is what the installation did.
installation_steps() {
  sed '1s/^\xEF\xBB\xBF//' "$1" 2>/dev/null | tr -d '\r' |
    awk '/ unless it is there  =>  / { startup = 1; next }
         startup && /  register control / { startup = 0; next }
         { startup = 0; print }'
}

read_shortcut() { wine "$QLX_BUILD_DIR/tests/wine/shortcut/qlx_read_shortcut.exe" "$@" 2>/dev/null | tr -d '\r'; }

# ---- the machine and the setup folder
qlx_installer_setup
qlx_simulate_sample_machine || exit 1
qlx_machine_state "$state.0" || exit 1

# ---- installation
QLX_WALK_AT_WELCOME=take_control_away qlx_walk_installer || { qlx_checks_summary round_trip; exit 1; }
check "the versions ticked: 2010, 2018, 200i and 2021, whose language ends in \")\"" \
  '^\[Win32\]For AutoCAD2010简体中文版 \[Win64\]For AutoCAD2018简体中文版 \[Win32\]For AutoCAD200i简体中文版 \[Win64\]For AutoCAD2021中文版\(64位\)$' \
  "${qlx_walk_versions[*]}"
check_line "the default install folder" "$installed" "$qlx_walk_install_folder"
qlx_machine_state "$state.1" || exit 1
after=$(cat "$state.1")

for line in "Version${tab}REG_SZ${tab}4.0" "InstallPath${tab}REG_SZ${tab}$installed" \
  "UserName${tab}REG_SZ${tab}张三" "Company${tab}REG_SZ${tab}青龙设计院" \
  "[Win32]AutoCAD2010简体中文版${tab}REG_SZ${tab}Y" "[Win64]AutoCAD2018简体中文版${tab}REG_SZ${tab}Y" \
  "[Win32]AutoCAD200i简体中文版${tab}REG_SZ${tab}Y" "[Win64]AutoCAD2021中文版(64位)${tab}REG_SZ${tab}Y"; do
  check_line "product key: ${line%%$tab*}" "reg$tab$product_key$tab$line" "$after"
done
check_not "no marker for 2014, which is not on the machine" 'AutoCAD2014' "$(grep -F "$product_key" <<<"$after")"
check_not "the product key is in the 32-bit view only" "^reg$tab$(literal "$hklm64\\青龙系列")" "$after"

for line in "DisplayName${tab}REG_SZ${tab}青龙建筑QLX4.0" \
  "UninstallString${tab}REG_SZ${tab}\"$system\\QLX4.0Uninstall.exe\"" "DisplayVersion${tab}REG_SZ${tab}4.0" \
  "Publisher${tab}REG_SZ${tab}青龙软件工作室" "InstallLocation${tab}REG_SZ${tab}$installed" \
  "URLInfoAbout${tab}REG_SZ${tab}http://www.example.com/qlx" "DisplayIcon${tab}REG_SZ${tab}$system\\QLX4.0Uninstall.exe" \
  "ModifyPath${tab}REG_SZ${tab}\"C:\\Setup\\QlxInstaller.exe\" /REPAIR"; do
  check_line "uninstall entry: ${line%%$tab*}" "reg$tab$uninstall_key$tab$line" "$after"
done
check "uninstall entry: EstimatedSize in KB, not 0" \
  "^reg$tab$(literal "$uninstall_key")${tab}EstimatedSize${tab}REG_DWORD${tab}0x0*[1-9a-f][0-9a-f]*$" "$after"

for version in 'R18.0|AutoCAD2010' 'R22.0|AutoCAD2018' 'R15.0|AutoCAD200i' 'R24.0|AutoCAD2021'; do
  check_lines "support and trusted paths of ${version#*|} in every profile of both users" \
    "$(expected_profiles "$state.0" "${version%|*}" "${version#*|}")" "$after"
done
expand_lists=$(grep -cE "<<未命名配置>>\\\\General${tab}ACAD${tab}REG_EXPAND_SZ${tab}.*%APPDATA%" "$state.0")
check "the machine has Chinese profiles with REG_EXPAND_SZ support paths" '^[1-9]' "$expand_lists"
check "the Chinese profiles keep REG_EXPAND_SZ and their %variable%" "^$expand_lists$" \
  "$(grep -cE "<<未命名配置>>\\\\General${tab}ACAD${tab}REG_EXPAND_SZ${tab}.*%APPDATA%.*QLX4\\.0" <<<"$after")"

acad32="$hklm32\\Autodesk\\AutoCAD"
acad64="$hklm64\\Autodesk\\AutoCAD"
check_line "start-up 2010: LOADCTRLS" "reg$tab$acad32\\R18.0\\ACAD-8001:804\\Applications\\QLX${tab}LOADCTRLS${tab}REG_DWORD${tab}0x00000002" "$after"
check_line "start-up 2010: LOADER" "reg$tab$acad32\\R18.0\\ACAD-8001:804\\Applications\\QLX${tab}LOADER${tab}REG_SZ${tab}$installed\\AutoCAD2010\\qlx.lsp" "$after"
check_line "start-up 2018 in the 64-bit view" "reg$tab$acad64\\R22.0\\ACAD-1001:804\\Applications\\QLX${tab}LOADER${tab}REG_SZ${tab}$installed\\AutoCAD2018\\qlx.lsp" "$after"
r15="$acad32\\R15.0\\ACAD-2:804"
check_line "start-up 2000i form: LOADCTRLS" "reg$tab$r15\\Applications\\QLX${tab}LOADCTRLS${tab}REG_DWORD${tab}0x00000002" "$after"
check_line "start-up 2000i form: REGPATH" "reg$tab$r15\\Applications\\QLX${tab}REGPATH${tab}REG_SZ${tab}\\\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-2:804\\AutodeskApps\\QLX" "$after"
check_line "start-up 2000i form: Loader" "reg$tab$r15\\AutodeskApps\\QLX\\Loader${tab}MODULE${tab}REG_SZ${tab}$installed\\AutoCAD200i\\qlx.lsp" "$after"
check_line "start-up 2000i form: Name" "reg$tab$r15\\AutodeskApps\\QLX\\Name${tab}QLX${tab}REG_SZ${tab}QLX" "$after"

# The shell (64-bit) must see the file type: Windows shares file types between the views.
classes="$hklm64\\Classes"
check_line "file type: extension" "reg$tab$classes\\.qlx$tab@${tab}REG_SZ${tab}QLX.Drawing" "$after"
check_line "file type: description" "reg$tab$classes\\QLX.Drawing$tab@${tab}REG_SZ${tab}青龙建筑图纸" "$after"
check_line "file type: icon" "reg$tab$classes\\QLX.Drawing\\DefaultIcon$tab@${tab}REG_SZ${tab}$shared\\qlx.ico" "$after"
check_line "file type: verb" "reg$tab$classes\\QLX.Drawing\\Shell\\read$tab@${tab}REG_SZ${tab}用记事本打开" "$after"
check "file type: Notepad opens it" "^reg$tab$(literal "$classes\\QLX.Drawing\\Shell\\read\\Command")$tab@${tab}REG_SZ${tab}.*notepad" "$after"

payload="$QLX_SETUP_DIR/payload"
for file in AutoCAD2010/qlx.lsp AutoCAD2018/qlx.lsp AutoCAD200i/qlx.lsp AutoCAD2021/qlx.lsp; do
  check_line "copied: $file" "file${tab}$series_folder${tab}QLX4.0/$file$tab$(stat -c %s "$payload/$file")" "$after"
done
for file in qlx.ico readme.txt 青龙建筑帮助.htm; do
  check_line "copied: QLX Shared/$file" "file${tab}$series_folder${tab}QLX4.0/QLX Shared/$file$tab$(stat -c %s "$payload/Shared/$file")" "$after"
done
check_not "no folder for 2014" 'QLX4\.0/AutoCAD2014' "$after"
check_line "the uninstaller in the system folder" "file${tab}C:\\windows\\syswow64${tab}QLX4.0Uninstall.exe$tab$(stat -c %s "$QLX_SETUP_DIR/Uninstall.exe")" "$after"
check_line "its configuration beside it" "file${tab}C:\\windows\\syswow64${tab}QLX4.0Uninstall.ini$tab$(stat -c %s "$QLX_SETUP_DIR/Uninstall.ini")" "$after"
check_line "the control in the system folder" "file${tab}C:\\windows\\syswow64${tab}xpbutton.ocx$tab$(stat -c %s "$QLX_SETUP_DIR/xpbutton.ocx")" "$after"
check "the control's class is registered" 'REG_SZ +C:\\windows\\SysWOW64\\xpbutton\.ocx$' \
  "$(qlx_reg_query "$QLX_BUTTON_CLASS_KEY" /ve)"

shortcuts=$(read_shortcut "$programs\\QLX\\卸载青龙建筑.lnk" "$programs\\QLX\\青龙建筑帮助.lnk")
check_line "shortcut to the uninstaller, with the product icon" \
  "$programs\\QLX\\卸载青龙建筑.lnk${tab}target=$system\\QLX4.0Uninstall.exe${tab}icon=$shared\\qlx.ico,0" "$shortcuts"
check_line "shortcut to the help page, no icon of its own" \
  "$programs\\QLX\\青龙建筑帮助.lnk${tab}target=$shared\\青龙建筑帮助.htm${tab}icon=,0" "$shortcuts"

log=$(qlx_walk_logs | head -1)
check "the installation's log in the temporary folder" '/Temp/QLX4\.0-[0-9]{8}-[0-9]{6}-[0-9a-f]{12}\.log$' "$log"
check "the log names the steps" 'create shortcut .*卸载青龙建筑\.lnk' "$(cat "$log" 2>/dev/null)"
check "the log: the control copied" 'copy file .*xpbutton\.ocx  =>  done' "$(installation_steps "$log")"
check "the log: the control registered" 'register control .*xpbutton\.ocx  =>  done' "$(installation_steps "$log")"
# What the installation's step left, put back after the second installation, which
# does not repeat the step but whose start-up would register the control again.
wine reg export "$control_class" "$kept_control_class" /y >/dev/null 2>&1
cp "$control_file" "$QLX_WINE_DIR/kept-xpbutton.ocx" 2>/dev/null
[ -n "$log" ] && cp "$log" "$QLX_ARTIFACTS/round_trip_install.log"

# ---- AutoCAD loads the product's menu group; then the uninstaller removes 2010 only
qlx_simulate_menu_group_loaded QLX || exit 1
qlx_machine_state "$state.1b" || exit 1
qlx_walk_uninstaller 'AutoCAD2010' || { qlx_checks_summary round_trip; exit 1; }
check "uninstaller: one version ticked" '^\[Win32\]For AutoCAD2010简体中文版$' "${qlx_walk_versions[*]}"
qlx_machine_state "$state.2" || exit 1
changes=$(qlx_machine_state_diff "$state.1b" "$state.2" | grep -E '^[-+](reg|file)')
check_line "2010's folder went" "-file${tab}$series_folder${tab}QLX4.0/AutoCAD2010${tab}dir" "$changes"
check "2010's marker went" "^-reg$tab$(literal "$product_key")$tab\\[Win32\\]AutoCAD2010" "$changes"
check "2010's data is as before the installation, menu group included" '^$' \
  "$(diff <(release_lines R18.0 "$state.0") <(release_lines R18.0 "$state.2"))"
check_not "nothing else changed" 'FILTERED' "$(grep -vE 'R18\.0|AutoCAD2010' <<<"$changes" | sed 's/^/FILTERED /')"
check "the uninstaller keeps itself while versions remain" 'QLX4\.0Uninstall\.(exe|ini)' \
  "$(ls "$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")")"

# ---- a second installation brings 2010 back: the common steps are not repeated, and
# the product goes into the folder the first one recorded, whatever is typed now
logs_before=$(qlx_walk_logs)
QLX_WALK_AT_WELCOME=take_control_away QLX_WALK_USER=李四 QLX_WALK_COMPANY=另一家 qlx_walk_installer ||
  { qlx_checks_summary round_trip; exit 1; }
check "second installation: only 2010 can be ticked" '^\[Win32\]For AutoCAD2010简体中文版$' "${qlx_walk_versions[*]}"
check_line "second installation: the recorded folder" "$installed" "$qlx_walk_install_folder"
check_not "second installation: the control is not copied nor registered again" '.' "$(control_in_place)"
cp "$QLX_WINE_DIR/kept-xpbutton.ocx" "$control_file" 2>/dev/null
wine reg import "$kept_control_class" >/dev/null 2>&1
second_log=$(qlx_walk_logs | grep -vxF -- "$logs_before")
check "second installation: its own log" '^/.*/QLX4\.0-[0-9]{8}-[0-9]{6}-[0-9a-f]{12}\.log$' "$second_log"
second_steps=$(installation_steps "$second_log")
check "second installation: the log copies 2010's folder" 'copy folder contents .*\\AutoCAD2010  =>  done' "$second_steps"
# Files, keys and values the first installation made are equal when written again: only
# the log can show that a common step ran twice (start-up's own steps are left out above;
# 2010's marker and its record for the logon sync are its own). Every run that goes
# through ends with the DisplayVersion, the product's detection.
check_not "second installation: the log repeats no common step" '.' \
  "$(grep -E '^[0-9:]+  (copy common item|copy file|register control|register file type|create key|create folder|create shortcut|write) ' <<<"$second_steps" |
    grep -vF -e '[[Win32]AutoCAD2010简体中文版]' -e 'ProfileSync\[Win32]AutoCAD2010简体中文版' -e '[DisplayVersion]')"
qlx_machine_state "$state.2b" || exit 1
again=$(cat "$state.2b")
check_line "second installation: 2010's marker" "reg$tab$product_key$tab[Win32]AutoCAD2010简体中文版${tab}REG_SZ${tab}Y" "$again"
check_line "second installation: 2010's folder" "file${tab}$series_folder${tab}QLX4.0/AutoCAD2010/qlx.lsp$tab$(stat -c %s "$payload/AutoCAD2010/qlx.lsp")" "$again"
check_line "second installation: the first user name stays" "reg$tab$product_key${tab}UserName${tab}REG_SZ${tab}张三" "$again"
check "second installation: nothing but 2010's entries changed" '^$' \
  "$(qlx_machine_state_diff "$state.2" "$state.2b" | grep -E '^[-+](reg|file)' | grep -vE 'R18\.0|AutoCAD2010|^\+file.*\.log')"

# ---- AutoCAD 2018 uninstalled meanwhile, a foreign shortcut, a read-only uninstaller
wine reg delete 'HKLM\SOFTWARE\Autodesk\AutoCAD\R22.0\ACAD-1001:804' /v AcadLocation /f /reg:64 >/dev/null 2>&1
cp "$(qlx_prefix_path "$programs\\QLX\\青龙建筑帮助.lnk")" "$(qlx_prefix_path "$programs\\其他产品.lnk")"
chmod a-w "$(qlx_prefix_path "$QLX_INSTALLED_UNINSTALLER")"
check "the uninstaller is read-only for Wine" 'R' "$(wine cmd /c attrib "$system\\QLX4.0Uninstall.exe" 2>/dev/null | tr -d '\r' | cut -c1-12)"

qlx_walk_uninstaller '.' || { qlx_checks_summary round_trip; exit 1; }
# A version the product is installed for stays listed and removable when its AutoCAD
# has gone first (2018 here), so nothing of the product is stranded.
check "uninstaller: 2010, 2018 without its AutoCAD, 200i and 2021 ticked" \
  '^\[Win32\]For AutoCAD2010简体中文版 \[Win64\]For AutoCAD2018简体中文版 \[Win32\]For AutoCAD200i简体中文版 \[Win64\]For AutoCAD2021中文版\(64位\)$' \
  "${qlx_walk_versions[*]}"
left=$(qlx_walk_self_removal)
check "DelMe.bat removed the read-only uninstaller, its configuration and itself within 10 s" '^$' "$left"
qlx_machine_state "$state.3" || exit 1
final=$(cat "$state.3")
check_not "no uninstall entry" "$(literal "$uninstall_key")" "$final"
check_not "no product key nor series key" "$(literal "$hklm32\\青龙系列")" "$final"
check_not "no install folder, no series folder" "^file$tab$(literal "$series_folder")" "$final"
check_not "no shortcut folder" "^file$tab$(literal "$programs")${tab}QLX" "$final"
check_line "the foreign shortcut stays, and so its series folder" "file$tab$programs${tab}其他产品.lnk$tab$(stat -c %s "$(qlx_prefix_path "$programs\\其他产品.lnk")")" "$final"
check "the registered control stays" 'xpbutton\.ocx' "$(qlx_reg_query "$QLX_BUTTON_CLASS_KEY" /ve)"
# Of AutoCAD 2018 only its AcadLocation is gone (the test removed it): the product's
# profile entries and start-up key went with the version.
leftovers=$(qlx_walk_kept_by_design "$state.0" "$state.3" \
  "^[-+]file$tab$(literal "$programs")$tab(${tab}dir|其他产品\\.lnk$tab)|^-reg$tab$(literal "$acad64\\R22.0\\ACAD-1001:804")${tab}AcadLocation$tab")
check "nothing else of the product is left" '^$' "$leftovers"
qlx_machine_state_diff "$state.0" "$state.3" >"$QLX_ARTIFACTS/round_trip_left.diff"
qlx_walk_contact_sheet "$QLX_ARTIFACTS/round_trip_pages.png"

qlx_checks_summary round_trip
