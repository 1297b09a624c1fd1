#!/usr/bin/env bash
# The uninstaller's removal of itself in folders whose names cmd would misread: "&"
# (a canary C:\QLX.bat stands where a split name would lead), Chinese with the console
# in code page 437, and "%"; a uxtheme.dll planted beside it is never loaded. Run from a
# setup package (Uninstall.exe beside QlxInstaller.exe) on a machine with nothing
# installed, it deletes nothing of the package and its log says so.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
qlx_installer_setup

planted="$QLX_BUILD_DIR/tests/wine/fixtures/planted_library.dll"
drive_c="$WINEPREFIX/drive_c"
none_of() { local f; for f in "$@"; do [ ! -e "$f" ] || return 1; done; }
# What the canary and the planted library leave, in any letter case; "absent" when none.
markers() { ls "$drive_c" | grep -i -E '^(canary-ran|planted-.*)\.txt$' || echo absent; }

# The canary: run as a command of its own, it leaves a marker.
printf '@echo off\r\necho ran > C:\\canary-ran.txt\r\n' >"$drive_c/QLX.bat"

# Wine prefers its own uxtheme; Windows would take a uxtheme.dll from the program's
# folder first, as "native, then builtin" makes Wine do.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uxtheme=n,b"

# Puts the installed uninstaller and its configuration into FOLDER (a name under C:\),
# with a planted uxtheme.dll, and runs it without pages with nothing installed, in the
# locale given as LOCALE; then waits for the batch.
remove_itself_in() {
  local what=$1 folder=$2 locale=$3 dir="$drive_c/$2"
  rm -f "$drive_c"/canary-ran.txt "$drive_c"/planted-*.txt
  mkdir -p "$dir"
  cp "$QLX_SETUP_DIR/Uninstall.exe" "$dir/QLX4.0Uninstall.exe"
  cp "$QLX_SETUP_DIR/Uninstall.ini" "$dir/QLX4.0Uninstall.ini"
  cp "$planted" "$dir/uxtheme.dll"
  LANG=$locale LC_ALL=$locale wine "C:\\$folder\\QLX4.0Uninstall.exe" /VERYSILENT >/dev/null 2>&1
  check "$what: the removal ends with 0" '^0$' "$?"
  qlx_wait_for 10 none_of "$dir/QLX4.0Uninstall.exe" "$dir/QLX4.0Uninstall.ini" "$dir/DelMe.bat"
  check_line "$what: the uninstaller, its configuration and DelMe.bat are gone" uxtheme.dll "$(ls "$dir" | xargs)"
  check "$what: neither the canary C:\\QLX.bat nor the planted uxtheme.dll ran" '^absent$' "$(markers)"
}

remove_itself_in "C:\\QLX&测试" 'QLX&测试' zh_CN.UTF-8
# The C locale gives Wine's programs the console code page 437, in which no Chinese is.
remove_itself_in "C:\\青龙, console code page 437" '青龙' C.UTF-8
remove_itself_in "C:\\50%off" '50%off' zh_CN.UTF-8

# ---- the setup package's Uninstall.exe, nothing installed, through its pages
rm -f "$drive_c"/canary-ran.txt "$drive_c"/planted-*.txt
package_before=$(cd "$QLX_SETUP_DIR" && find . -type f | sort | xargs md5sum)
cp "$planted" "$QLX_SETUP_DIR/uxtheme.dll"
wine 'C:\Setup\Uninstall.exe' >/dev/null 2>&1 &
pid=$!
check "package: the finish page" "name=Form8 visible=1" "$(ud wait -w Form8 -t 30000)"
ud click -w Form8 -c Check1 >/dev/null  # no browser in the prefix
ud chord -w Form8 F >/dev/null
check "package: Shift+F ends the program" "^gone$" "$(ud gone -w Form8)"
check_exit "package: exit status 0" "$pid"
sleep 3  # as long as a batch would take to delete the program
rm -f "$QLX_SETUP_DIR/uxtheme.dll"
check "package: every file of the package is still there and unchanged" '^same$' \
  "$([ "$(cd "$QLX_SETUP_DIR" && find . -type f | sort | xargs md5sum)" = "$package_before" ] && echo same || echo changed)"
check "package: its log says the program is kept" 'Uninstall\.exe.*kept: not the installed copy' \
  "$(find "$drive_c/users" -name 'QLX4.0-*.log' -exec cat {} + | tr -d '\r')"
check "package: the planted uxtheme.dll was not loaded by the pages" '^absent$' "$(markers)"

qlx_checks_summary self_removal_folders
