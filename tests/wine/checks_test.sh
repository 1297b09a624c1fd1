#!/usr/bin/env bash
# The scenarios' checks (checks.sh) judged on known cases: each must count a pass or a
# failure as listed, whatever it prints. Needs no Wine.
set -u
QLX_BUILD_DIR=${QLX_BUILD_DIR:-/nonexistent}
source "$(dirname "$0")/checks.sh"

wrong=0
cases=0
# expect pass|fail CHECK ARGUMENT OUTPUT: CHECK "case" ARGUMENT OUTPUT counts that.
expect() {
  local want=$1 check=$2 before=$qlx_checks_failed got=pass
  "$check" "case" "$3" "$4" >/dev/null 2>&1
  [ "$qlx_checks_failed" -gt "$before" ] && got=fail
  cases=$((cases + 1))
  if [ "$got" != "$want" ]; then
    echo "WRONG: $check ${3@Q} on ${4@Q}: $got, expected $want"
    wrong=$((wrong + 1))
  fi
}

text=$'a\nb c\nd'
expect pass check '^b ' "$text"
expect fail check '^x' "$text"
expect pass check_not '^x' "$text"
expect fail check_not '^b ' "$text"
expect fail check_not '(' "$text"           # a pattern grep cannot read
expect pass check_line 'b c' "$text"
expect fail check_line 'b' "$text"
expect pass check_lines $'a\nd' "$text"
expect fail check_lines $'a\nx' "$text"
expect fail check_lines '' "$text"          # nothing expected
expect fail check_lines $'a\n\nd' "$text"   # a blank line expected
expect fail check_lines $'a\n\nx' "$text"
expect fail check_lines $'a\nd' ''

echo "checks.sh: $cases cases, $wrong wrong"
[ "$wrong" -eq 0 ]
