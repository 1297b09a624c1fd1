#!/usr/bin/env bash
# Builds the fuzz preset and runs every target for SECONDS (default 60) seconds, one
# after the other, from its seeds and regression inputs with the configuration's
# dictionary. Prints executions, executions per second and findings per target; a
# finding is left in build/fuzz/findings/<target>/ (keep it in fuzz/regressions/
# once the fault is mended). Exits non-zero when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz >/dev/null || { echo "fuzz build failed"; exit 1; }

targets=(fuzz_ini fuzz_config fuzz_text fuzz_macros fuzz_wizard fuzz_install_plan fuzz_uninstall_plan)
total_findings=0
printf '%-20s %12s %10s %9s\n' target executions exec/s findings
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  log=build/fuzz/$target.log
  build/fuzz/fuzz/$target "$corpus" fuzz/seeds/$target fuzz/regressions/$target \
    -dict=fuzz/qlx.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  executions=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$log" | tail -n1)
  per_second=$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+)/\1/p' "$log" | tail -n1)
  found=$(find "$findings" -type f | wc -l)
  total_findings=$((total_findings + found))
  printf '%-20s %12s %10s %9s\n' "$target" "${executions:-?}" "${per_second:-?}" "$found"
done
[ "$total_findings" -eq 0 ]
