# Sourced by every Wine scenario (and demo.sh) after harness.sh: the checks a scenario
# counts, the UI driver, and one virtual desktop for the programs it drives.
#
#   check DESCRIPTION PATTERN OUTPUT      OUTPUT has a line matching the extended PATTERN
#   check_not DESCRIPTION PATTERN OUTPUT  no line of OUTPUT matches PATTERN
#   check_line DESCRIPTION LINE TEXT      TEXT holds LINE as a whole line
#   check_lines DESCRIPTION EXPECTED TEXT every line of EXPECTED is a line of TEXT; EXPECTED
#                                         is not empty and holds no blank line
#   check_exit DESCRIPTION PID            the background program PID ends with status 0
#   check_exit_code DESCRIPTION PID CODE  it ends with the Windows exit code CODE (the shell
#                                         sees its low byte)
#   check_stays DESCRIPTION WINDOW [MS]   WINDOW is still shown after a wait of MS (500)
#                                         for it to go
#   qlx_checks_summary NAME               "NAME: N passed, N failed"; status 1 on a failure
#   ud COMMAND...                         the UI driver (tests/wine/uidriver), output without CR
#   qlx_virtual_desktop                   every program of the prefix on one virtual desktop

QLX_UIDRIVER="$QLX_BUILD_DIR/tests/wine/uidriver/uidriver.exe"
qlx_checks_passed=0
qlx_checks_failed=0

ud() { wine "$QLX_UIDRIVER" "$@" 2>/dev/null | tr -d '\r'; }

check() {
  if grep -qE -- "$2" <<<"$3"; then
    qlx_checks_passed=$((qlx_checks_passed + 1))
  else
    qlx_checks_failed=$((qlx_checks_failed + 1))
    echo "FAILED: $1 (no line matches: $2)"
    sed 's/^/    /' <<<"$3"
  fi
}

# A pattern grep cannot read is a failure, not the absence of a match.
check_not() {
  local status
  grep -qE -- "$2" <<<"$3"
  status=$?
  if [ "$status" -eq 1 ]; then
    qlx_checks_passed=$((qlx_checks_passed + 1))
  else
    qlx_checks_failed=$((qlx_checks_failed + 1))
    [ "$status" -eq 0 ] && echo "FAILED: $1 (a line matches: $2)" || echo "FAILED: $1 (grep cannot use: $2)"
    sed 's/^/    /' <<<"$3"
  fi
}

# Text as an extended regular expression that matches exactly it.
literal() { sed -E 's/[][\\.*^$(){}?+|]/\\&/g' <<<"$1"; }

check_line() { check "$1" "^$(literal "$2")$" "$3"; }

# Nothing expected, or a blank line among the expected, proves nothing: both fail.
check_lines() {
  local missing status
  if [ -z "$2" ] || grep -qx '' <<<"$2"; then
    qlx_checks_failed=$((qlx_checks_failed + 1))
    echo "FAILED: $1 (nothing expected, or a blank line among the expected lines)"
    sed 's/^/    /' <<<"$2"
    return
  fi
  missing=$(grep -vxF -f <(printf '%s\n' "$3") <<<"$2")
  status=$?
  if [ "$status" -eq 1 ]; then
    qlx_checks_passed=$((qlx_checks_passed + 1))
  else
    qlx_checks_failed=$((qlx_checks_failed + 1))
    echo "FAILED: $1 ($(wc -l <<<"$2") values; missing:)"
    sed 's/^/    /' <<<"$missing"
  fi
}

check_exit() {
  wait "$2"
  check "$1" "^0$" "$?"
}

check_exit_code() {
  wait "$2"
  check "$1" "^$(($3 % 256))\$" "$?"
}

# A refused request leaves nothing to wait for: wait instead, bounded, for what a wrong
# answer would do (the window going), and find the window still there.
check_stays() {
  ud gone -w "$2" -t "${3:-500}" >/dev/null
  check "$1" "name=$2 visible=1" "$(ud list -w "$2")"
}

qlx_checks_summary() {
  echo "$1: $qlx_checks_passed passed, $qlx_checks_failed failed"
  [ "$qlx_checks_failed" -eq 0 ]
}

# The pages get their title bars in the screenshots, and the driver runs on the pages'
# desktop, where it can see them.
qlx_virtual_desktop() {
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null 2>&1
}

# qlx_reg_query with the output in UTF-8: reg writes to a pipe in the ANSI code page (936).
qlx_reg_query_utf8() { qlx_reg_query "$@" | iconv -f CP936 -t UTF-8; }
