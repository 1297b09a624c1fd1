#!/usr/bin/env bash
# Runs one GoogleTest program in a fresh Wine prefix; its exit code is the test's.
# Usage: run-unit.sh PROGRAM [GTEST ARGUMENTS]
set -u
source "$(dirname "$0")/harness.sh"
exe=$1
shift
qlx_wine_begin
# QLX_WINE_DISABLED_DLLS=a,b: those Wine libraries are disabled for the program (not
# for the prefix's creation).
[ -n "${QLX_WINE_DISABLED_DLLS:-}" ] && export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$QLX_WINE_DISABLED_DLLS=d"
cp "$exe" "$QLX_WINE_DIR/"
cd "$QLX_WINE_DIR"
wine "./$(basename "$exe")" "$@" 2>&1 | tr -d '\r'
rc=${PIPESTATUS[0]}
exit "$rc"
