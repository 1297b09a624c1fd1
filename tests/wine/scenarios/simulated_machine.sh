#!/usr/bin/env bash
# The machine the sample product is tested on: its AutoCAD versions in both registry
# views with their folders, two users with an English and a Chinese profile each, a
# REG_EXPAND_SZ support path, and a snapshot of it that stays the same across a
# wineserver restart and shows a change made by AutoCAD (a menu group loaded) and the
# places an installation writes to.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
source "$QLX_SOURCE_DIR/tests/wine/machine-state.sh"
qlx_wine_begin

check "the uninstall configuration sits beside the built uninstaller" "^Uninstall.ini$" \
  "$(ls "$QLX_BUILD_DIR/uninstaller")"
check "the sample's configurations are in code page 936" "^适用平台=AutoCAD200i$" \
  "$(iconv -f CP936 -t UTF-8 "$QLX_BUILD_DIR/sample-product/QlxInstaller.ini")"
check "the uninstall configuration is in code page 936" "^产品菜单组名=QLX$" \
  "$(iconv -f CP936 -t UTF-8 "$QLX_BUILD_DIR/sample-product/Uninstall.ini")"

qlx_simulate_sample_machine || exit 1

acad='SOFTWARE\Autodesk\AutoCAD'
check "2010 in the 32-bit view" 'AcadLocation +REG_SZ +C:\\Program Files \(x86\)\\AutoCAD 2010$' \
  "$(qlx_reg_query "HKLM\\$acad\\R18.0\\ACAD-8001:804" /reg:32)"
check_not "2010 not in the 64-bit view" 'AcadLocation' "$(qlx_reg_query "HKLM\\$acad\\R18.0\\ACAD-8001:804" /reg:64)"
check "2021 keeps its trailing backslash" 'AcadLocation +REG_SZ +C:\\Program Files\\Autodesk\\AutoCAD 2021\\$' \
  "$(qlx_reg_query "HKLM\\$acad\\R24.0\\ACAD-4101:804" /reg:64)"
check_not "2014 is not installed" 'R19.1' "$(qlx_reg_query "HKLM\\$acad" /reg:64 /s)"
check "the 2000i folder exists" '^acad.exe$' "$(ls "$(qlx_prefix_path 'C:\Program Files (x86)\ACAD2000i')")"

for user in .DEFAULT "$QLX_CURRENT_USER_SID"; do
  profiles="HKU\\$user\\Software\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804\\Profiles"
  listed=$(qlx_reg_query "$profiles" | iconv -f GBK -t UTF-8 -c)
  check "$user: English profile" '\\<<Unnamed Profile>>$' "$listed"
  check "$user: Chinese profile" '\\<<未命名配置>>$' "$listed"
  check "$user: support path as REG_SZ" 'ACAD +REG_SZ +C:\\Program Files\\Autodesk\\AutoCAD 2018\\support;$' \
    "$(qlx_reg_query "$profiles\\<<Unnamed Profile>>\\General")"
  check "$user: support path as REG_EXPAND_SZ" \
    'ACAD +REG_EXPAND_SZ +C:\\Program Files\\Autodesk\\AutoCAD 2018\\support;%APPDATA%\\Autodesk\\Support;$' \
    "$(qlx_reg_query "$profiles\\<<未命名配置>>\\General" | iconv -f GBK -t UTF-8 -c)"
  check "$user: menu groups" 'Group2 +REG_SZ +EXPRESS$' "$(qlx_reg_query "$profiles\\<<Unnamed Profile>>\\Menus")"
done

state="$QLX_WINE_DIR/state"
qlx_machine_state "$state.1" || exit 1
qlx_wine_stop  # both users must outlive the wineserver
qlx_machine_state "$state.2" || exit 1
snapshot=$(cat "$state.1")
check "snapshot: 32-bit AutoCAD under Wow6432Node" \
  $'^reg\tHKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Wow6432Node\\\\Autodesk\\\\AutoCAD\\\\R15\\.0\\\\ACAD-2:804\tAcadLocation\tREG_SZ\t' "$snapshot"
check "snapshot: the expandable support path keeps its type and its variable" \
  $'^reg\tHKEY_USERS\\\\\\.Default\\\\.*R18\\.0.*<<未命名配置>>\\\\General\tACAD\tREG_EXPAND_SZ\t.*%APPDATA%' "$snapshot"
check "snapshot: AutoCAD's own start-up application" $'AutodeskApps\\\\AcadVBA\\\\Loader\tMODULE\tREG_SZ\t' "$snapshot"
check "snapshot: an AutoCAD folder's files" $'^file\tC:\\\\Program Files\\\\Autodesk\\\\AutoCAD 2021\tacad.exe\t0$' "$snapshot"
check "snapshot: 16 profiles" '^16$' "$(grep -c $'\\\\Menus\tGroup1\tREG_SZ\tACAD$' "$state.1")"
changes=$(qlx_machine_state_diff "$state.1" "$state.2")
check "the snapshot is the same after a wineserver restart" '^$' "$changes"

qlx_simulate_menu_group_loaded QLX || exit 1
qlx_machine_state "$state.3" || exit 1
added=$(qlx_machine_state_diff "$state.2" "$state.3" | grep -c '^+reg.*\\Menus	Group3	REG_SZ	QLX$')
check "a loaded menu group shows in every profile" '^16$' "$added"
check "and nothing else changed" '^16$' "$(qlx_machine_state_diff "$state.2" "$state.3" | grep -c '^[+-]\(reg\|file\)')"
cp "$state.1" "$QLX_ARTIFACTS/simulated_machine_state.txt"

# What an installation of the sample writes must show, in whichever view it lands.
body="$QLX_WINE_DIR/installed.body"
printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\青龙系列\\QLX]\r\n"[Win32]AutoCAD2010简体中文版"="Y"\r\n\r\n' >"$body"
printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX]\r\n"DisplayName"="青龙建筑QLX4.0"\r\n\r\n' >>"$body"
printf '[HKEY_CLASSES_ROOT\\QLX.Drawing\\DefaultIcon]\r\n@="qlx.ico"\r\n\r\n' >>"$body"
_qlx_reg_import "$body" 32 || exit 1
for folder in 'C:\windows\syswow64' 'C:\Program Files\青龙系列\QLX4.0\AutoCAD2010' \
  'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\青龙系列\QLX'; do
  mkdir -p "$(qlx_prefix_path "$folder")"
done
echo x >"$(qlx_prefix_path 'C:\windows\syswow64\QLX4.0Uninstall.ini')"
echo x >"$(qlx_prefix_path 'C:\Program Files\青龙系列\QLX4.0\AutoCAD2010\qlx.lsp')"
qlx_machine_state "$state.4" || exit 1
installed=$(qlx_machine_state_diff "$state.3" "$state.4" | grep '^+[rf]')
check "snapshot: the product key" $'^\\+reg\tHKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Wow6432Node\\\\青龙系列\\\\QLX\t\\[Win32\\]AutoCAD2010简体中文版\tREG_SZ\tY$' "$installed"
check "snapshot: the uninstall entry" $'Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\QLX\tDisplayName\tREG_SZ\t青龙建筑QLX4.0$' "$installed"
check "snapshot: the file type" $'Classes\\\\QLX.Drawing\\\\DefaultIcon\t@\tREG_SZ\tqlx.ico$' "$installed"
check "snapshot: the system folder" $'^\\+file\tC:\\\\windows\\\\syswow64\tQLX4.0Uninstall.ini\t2$' "$installed"
check "snapshot: the install folder" $'^\\+file\tC:\\\\Program Files\\\\青龙系列\tQLX4.0/AutoCAD2010/qlx.lsp\t2$' "$installed"
check "snapshot: the shortcut folder" $'Start Menu\\\\Programs\\\\青龙系列\tQLX\tdir$' "$installed"

qlx_checks_summary simulated_machine
