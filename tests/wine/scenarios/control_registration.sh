#!/usr/bin/env bash
# A control whose DllRegisterServer returns a failure code is not taken as registered:
# the sample product gets a second control, a library whose entry point returns E_FAIL,
# and the installation, walked through the real windows, tells it with the control's
# "提示" notice and a log line, then goes on to the finish page with the sample's own
# control registered.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
QLX_WALK_SHOTS="$QLX_ARTIFACTS/control_registration"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
rm -rf "$QLX_WALK_SHOTS"

qlx_installer_setup
qlx_simulate_autocad '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010' || exit 1
cp "$QLX_BUILD_DIR/tests/wine/fixtures/failing_entry_point.dll" "$QLX_SETUP_DIR/failing.ocx"
config="$QLX_SETUP_DIR/QlxInstaller.ini"
iconv -f GBK -t UTF-8 "$config" |
  sed '/^控件-0=/a 控件-1=$(CurDirPth)\\failing.ocx|$(SysDirPth)\\failing.ocx' |
  iconv -f UTF-8 -t GBK >"$config.new" && mv "$config.new" "$config"
check "the configuration lists the failing control" '^控件-1=\$\(CurDirPth\)\\failing\.ocx\|' \
  "$(iconv -f GBK -t UTF-8 "$config" | tr -d '\r')"
[ "$qlx_checks_failed" -eq 0 ] || { qlx_checks_summary control_registration; exit 1; }

# The notice stops the installation until it is answered: answer the first box that comes.
ud answer ok -t 120000 >"$QLX_WINE_DIR/notice.txt" &
answering=$!
qlx_walk_installer || { kill "$answering" 2>/dev/null; qlx_checks_summary control_registration; exit 1; }
wait "$answering"
check_line "the failure code gets the control's notice" \
  "message title=提示 text=控件：failing.ocx注册失败，可能影响程序运行，请手动注册！" \
  "$(sed -E 's/^(message) .*(title=)/\1 \2/' "$QLX_WINE_DIR/notice.txt")"

log=$(qlx_walk_logs | head -1)
check "the log tells the failed registration" \
  'register control .*failing\.ocx.*not registered \(result 7\), notice shown' "$(cat "$log" 2>/dev/null)"
check "the sample's own control registers" \
  'register control .*xpbutton\.ocx .*=>  done' "$(cat "$log" 2>/dev/null)"
[ -n "$log" ] && cp "$log" "$QLX_ARTIFACTS/control_registration_install.log"

qlx_checks_summary control_registration
