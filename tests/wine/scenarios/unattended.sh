#!/usr/bin/env bash
# Deployment without a user on the simulated machine. Each refusal of QlxInstaller
# /VERYSILENT ends with its exit code and leaves the machine as it was; /SILENT with
# /VERSIONS and /DIR installs those versions there and shows its progress page; the
# uninstall entry's QuietUninstallString removes it; /VERYSILENT then installs every
# version with the wizard round trip's records, creating no window at any moment, and
# the QuietUninstallString removes everything, the uninstaller included.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
source "$QLX_SOURCE_DIR/tests/wine/machine-state.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
source "$QLX_SOURCE_DIR/tests/wine/deploy.sh"

tab=$'\t'
hklm32='HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node'
product_key="$hklm32\\青龙系列\\QLX"
uninstall_key="$hklm32\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX"
installed='C:\Program Files (x86)\青龙系列\QLX4.0'
system='C:\windows\SysWOW64'
state="$QLX_WINE_DIR/state"
installer='C:\Setup\QlxInstaller.exe'

# The newest log of the installer or the uninstaller.
newest_log() { find "$WINEPREFIX/drive_c/users" -name "$1" -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-; }

# The machine differs from STATE only by what the product keeps by design.
check_as_before() {
  qlx_machine_state "$state.now" || exit 1
  check "$1" '^$' "$(qlx_walk_kept_by_design "$2" "$state.now" | grep -vE '\.log$')"
}

qlx_installer_setup
qlx_simulate_sample_machine || exit 1
qlx_machine_state "$state.0" || exit 1

# ---- refusals: each its exit code, nothing installed
# The installer refused with exit code CODE: the log (at the /LOG path) says why, and the
# machine is as it was (as in BEFORE, by default the state before any run).
refuse() {
  local what=$1 code=$2 logged=$3 line=$4 before=${5:-$state.0}
  rm -f "$QLX_SETUP_DIR/refusal.log"
  qlx_deploy_run "$line /LOG=C:\\Setup\\refusal.log"
  check "$what: exit code $code" "^$code\$" "$run_exit"
  check "$what: the log says why" "$logged" "$(cat "$QLX_SETUP_DIR/refusal.log" 2>/dev/null)"
  check_as_before "$what: nothing installed" "$before"
}
mv "$QLX_SETUP_DIR/QlxInstaller.ini" "$QLX_SETUP_DIR/QlxInstaller.ini.away"
refuse "no configuration" 1619 '错误：安装配置文件不存在，安装中止！' "$installer /VERYSILENT"
mv "$QLX_SETUP_DIR/QlxInstaller.ini.away" "$QLX_SETUP_DIR/QlxInstaller.ini"
refuse "a version that cannot be installed here" 1639 '/VERSIONS：版本编号 1（.*AutoCAD2014.*）在本机不能选择' \
  "$installer /VERYSILENT /VERSIONS=0,1"
refuse "a bad command line" 1639 '无法识别的命令行参数“/PASSIVE”' "$installer /VERYSILENT /PASSIVE"
mv "$QLX_SETUP_DIR/Uninstall.ini" "$QLX_SETUP_DIR/Uninstall.ini.away"
refuse "a source file missing" 1612 '警告：安装源文件‘C:\\Setup\\Uninstall\.ini’可能被非法移动或删除' "$installer -verysilent"
mv "$QLX_SETUP_DIR/Uninstall.ini.away" "$QLX_SETUP_DIR/Uninstall.ini"
older=$(qlx_prefix_path "$QLX_SYSTEM_FOLDER\\QLX3.0Uninstall.exe")
echo old >"$older"
qlx_machine_state "$state.older" || exit 1
refuse "an older release" 1638 '您已经安装过旧版本QLX3\.0.*（取消）' "$installer /VERYSILENT" "$state.older"
check "the older release's uninstaller is left alone" 'old' "$(cat "$older")"
rm -f "$older"
cp "$QLX_BUILD_DIR/tests/wine/fixtures/acad.exe" "$QLX_WINE_DIR/acad.exe"
wine "$QLX_WINE_DIR/acad.exe" >/dev/null 2>&1 &
acad_pid=$!
qlx_wait_for 10 qlx_process_running acad.exe || echo "acad.exe is not listed among the processes"
refuse "AutoCAD running" 1618 '警告：AutoCAD正在运行，请先将其关闭！' "$installer /VERYSILENT"
kill "$acad_pid" 2>/dev/null
qlx_wait_for 10 bash -c '! qlx_process_running acad.exe' 2>/dev/null || sleep 2

# ---- /SILENT with chosen versions and folder: the progress page only
qlx_deploy_run "$installer /SILENT /VERSIONS=2,0 /DIR=\"C:\\Deploy Test\" /USER=\"Wang Wu\""
check "/SILENT: exit code 0" '^0$' "$run_exit"
check "/SILENT: the progress page is created" 'WIN_CreateWindowEx' "$run_created"
qlx_machine_state "$state.1" || exit 1
chosen=$(cat "$state.1")
deployed='C:\Deploy Test\青龙系列\QLX4.0'
check_line "/DIR: the install folder, with the product's folders appended" "reg$tab$product_key${tab}InstallPath${tab}REG_SZ${tab}$deployed" "$chosen"
check_line "/USER" "reg$tab$product_key${tab}UserName${tab}REG_SZ${tab}Wang Wu" "$chosen"
deployed_files=$(cd "$(qlx_prefix_path "$deployed")" 2>/dev/null && find . -name qlx.lsp | sort | tr '\n' ' ')
check_line "/DIR, /VERSIONS: the two versions' folders there" "./AutoCAD2010/qlx.lsp ./AutoCAD2018/qlx.lsp " "$deployed_files"
check_line "/VERSIONS: 2010" "reg$tab$product_key$tab[Win32]AutoCAD2010简体中文版${tab}REG_SZ${tab}Y" "$chosen"
check_line "/VERSIONS: 2018" "reg$tab$product_key$tab[Win64]AutoCAD2018简体中文版${tab}REG_SZ${tab}Y" "$chosen"
check_not "/VERSIONS: not 200i nor 2021" 'AutoCAD(200i|2021)[^	]*	REG_SZ	Y' "$(grep -F "$product_key" <<<"$chosen")"

quiet=$(qlx_quiet_uninstall_string)
check_line "QuietUninstallString: the quoted uninstaller and /VERYSILENT" "\"$system\\QLX4.0Uninstall.exe\" /VERYSILENT" "$quiet"
qlx_deploy_run "$quiet"
check "quiet removal of the chosen versions: exit code 0" '^0$' "$run_exit"
check "quiet removal: no window" '^$' "$run_windows$run_created"
check "quiet removal: the uninstaller removed itself" '^$' "$(qlx_walk_self_removal)"
check_as_before "quiet removal: everything of the product is gone" "$state.0"
check "quiet removal: the chosen install folder is gone" '^$' "$(ls "$(qlx_prefix_path 'C:\Deploy Test')")"

# ---- /VERYSILENT, every version: no window at any moment, the round trip's records
qlx_deploy_run "$installer /VERYSILENT"
check "/VERYSILENT: exit code 0" '^0$' "$run_exit"
check "/VERYSILENT: no window appeared, not even a hidden one" '^$' "$run_windows"
check "/VERYSILENT: no window was created" '^$' "$run_created"
qlx_machine_state "$state.2" || exit 1
after=$(cat "$state.2")
registered=$(qlx_reg_query 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion' /v RegisteredOwner | sed -n 's/^ *RegisteredOwner *REG_SZ *//p')
for line in "Version${tab}REG_SZ${tab}4.0" "InstallPath${tab}REG_SZ${tab}$installed" \
  "UserName${tab}REG_SZ${tab}$registered" \
  "[Win32]AutoCAD2010简体中文版${tab}REG_SZ${tab}Y" "[Win64]AutoCAD2018简体中文版${tab}REG_SZ${tab}Y" \
  "[Win32]AutoCAD200i简体中文版${tab}REG_SZ${tab}Y" "[Win64]AutoCAD2021中文版(64位)${tab}REG_SZ${tab}Y"; do
  check_line "product key: ${line%%$tab*}" "reg$tab$product_key$tab$line" "$after"
done
for line in "DisplayName${tab}REG_SZ${tab}青龙建筑QLX4.0" "DisplayVersion${tab}REG_SZ${tab}4.0" \
  "UninstallString${tab}REG_SZ${tab}\"$system\\QLX4.0Uninstall.exe\"" \
  "QuietUninstallString${tab}REG_SZ${tab}\"$system\\QLX4.0Uninstall.exe\" /VERYSILENT"; do
  check_line "uninstall entry: ${line%%$tab*}" "reg$tab$uninstall_key$tab$line" "$after"
done
for file in AutoCAD2010/qlx.lsp AutoCAD2018/qlx.lsp AutoCAD200i/qlx.lsp AutoCAD2021/qlx.lsp 'QLX Shared/qlx.ico'; do
  check "copied: $file" "^file${tab}$(literal 'C:\Program Files (x86)\青龙系列')${tab}QLX4\\.0/$(literal "$file")$tab" "$after"
done
check "the control is registered" 'xpbutton\.ocx' "$(qlx_reg_query "$QLX_BUTTON_CLASS_KEY" /ve)"
log=$(cat "$(newest_log 'QLX4.0-*.log')" 2>/dev/null)
check "the log names the steps" 'create shortcut .*卸载青龙建筑\.lnk' "$log"
check "the log ends with the exit code" '退出代码：0' "$log"

qlx_deploy_run "$(qlx_quiet_uninstall_string)"
check "quiet removal of everything: exit code 0" '^0$' "$run_exit"
check "quiet removal: no window appeared" '^$' "$run_windows"
check "quiet removal: no window was created" '^$' "$run_created"
check "quiet removal: the uninstaller removed itself" '^$' "$(qlx_walk_self_removal)"
check_as_before "quiet removal: everything of the product is gone" "$state.0"

qlx_checks_summary unattended
