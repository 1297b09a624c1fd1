# Sourced by the installer's Wine scenarios after harness.sh and qlx_wine_begin: the
# sample product with QlxInstaller.exe and Uninstall.exe in C:\Setup, one virtual desktop for every
# program of the prefix (title bars in the screenshots, the UI driver on the same
# desktop as the pages), and the checks the scenarios count.

QLX_SETUP_DIR="$WINEPREFIX/drive_c/Setup"
QLX_UIDRIVER="$QLX_BUILD_DIR/tests/wine/uidriver/uidriver.exe"
qlx_checks_passed=0
qlx_checks_failed=0

qlx_installer_setup() {
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null 2>&1
  mkdir -p "$QLX_SETUP_DIR"
  cp -r "$QLX_BUILD_DIR/sample-product/." "$QLX_SETUP_DIR/"
  cp "$QLX_BUILD_DIR/installer/QlxInstaller.exe" "$QLX_BUILD_DIR/uninstaller/Uninstall.exe" "$QLX_SETUP_DIR/"
}

# Starts the installer in the background; its process id is in $qlx_installer_pid.
qlx_start_installer() {
  wine 'C:\Setup\QlxInstaller.exe' >/dev/null 2>&1 &
  qlx_installer_pid=$!
}

ud() { wine "$QLX_UIDRIVER" "$@" 2>/dev/null | tr -d '\r'; }

# check DESCRIPTION PATTERN OUTPUT: OUTPUT has a line matching the extended PATTERN.
check() {
  if grep -qE -- "$2" <<<"$3"; then
    qlx_checks_passed=$((qlx_checks_passed + 1))
  else
    qlx_checks_failed=$((qlx_checks_failed + 1))
    echo "FAILED: $1 (no line matches: $2)"
    sed 's/^/    /' <<<"$3"
  fi
}

# check_not DESCRIPTION PATTERN OUTPUT: no line of OUTPUT matches PATTERN.
check_not() {
  if grep -qE -- "$2" <<<"$3"; then
    qlx_checks_failed=$((qlx_checks_failed + 1))
    echo "FAILED: $1 (a line matches: $2)"
    sed 's/^/    /' <<<"$3"
  else
    qlx_checks_passed=$((qlx_checks_passed + 1))
  fi
}

# Answers the message box the installer shows at start-up with BUTTON, and meanwhile
# lists the visible windows again and again; the box goes to $qlx_answer, the listings
# to $qlx_windows_seen.
qlx_answer_start_up_message() {
  local button=$1 file="$QLX_WINE_DIR/answer.txt" answering
  ud answer "$button" -t 30000 >"$file" &
  answering=$!
  qlx_windows_seen=""
  while kill -0 "$answering" 2>/dev/null; do
    qlx_windows_seen+=$(ud list)$'\n'
    sleep 0.1
  done
  wait "$answering"
  qlx_answer=$(cat "$file")
}

# Screenshot of the desktop once the last drawing has settled.
qlx_page_screenshot() {
  sleep 0.4
  qlx_screenshot "$1"
}

qlx_checks_summary() {
  echo "$1: $qlx_checks_passed passed, $qlx_checks_failed failed"
  [ "$qlx_checks_failed" -eq 0 ]
}
