#!/usr/bin/env bash
# Installs what is missing, builds the host, win64 and win32 presets, runs the host
# tests and then the Wine tests. Ends with one line "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")"

if [ "$(id -u)" = 0 ]; then
  scripts/install-deps.sh || { echo "dependency installation failed"; exit 1; }
fi

# Every core builds; the presets' two jobs are the floor of the smallest machine.
jobs=$(nproc 2>/dev/null || echo 2)
for preset in host host-asan win64 win32; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null || { echo "configure $preset failed"; echo "0 passed, 1 failed"; exit 1; }
  cmake --build --preset "$preset" -j "$jobs" || { echo "build $preset failed"; echo "0 passed, 1 failed"; exit 1; }
done

passed=0
failed=0
run_ctest() {
  local preset=$1 log
  log=$(mktemp)
  echo "== test $preset"
  ctest --preset "$preset" --output-on-failure "${@:2}" 2>&1 | tee "$log"
  local line total bad
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n1)
  if [ -z "$line" ]; then
    grep -q 'No tests were found' "$log" || failed=$((failed + 1))
  else
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  rm -f "$log"
}

run_ctest host -j"$jobs"
run_ctest host-asan -j"$jobs"
run_ctest win32
run_ctest win64

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
