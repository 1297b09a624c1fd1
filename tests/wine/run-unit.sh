#!/usr/bin/env bash
# Runs one GoogleTest program in a fresh Wine prefix; its exit code is the test's.
set -u
source "$(dirname "$0")/harness.sh"
exe=$1
shift
qlx_wine_begin
cp "$exe" "$QLX_WINE_DIR/"
cd "$QLX_WINE_DIR"
wine "./$(basename "$exe")" "$@" 2>&1 | tr -d '\r'
rc=${PIPESTATUS[0]}
exit "$rc"
