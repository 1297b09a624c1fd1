#!/usr/bin/env bash
# Builds the fuzz preset and runs every target for SECONDS (default 60) seconds, one
# after the other, from its seeds and regression inputs with the configuration's
# dictionary, as one fuzzing process per core (QLX_FUZZ_WORKERS, default every core)
# sharing the target's corpus. Prints executions and executions per second summed over
# the processes, and findings, per target; a finding is left in
# build/fuzz/findings/<target>/ (keep it in fuzz/regressions/ once the fault is
# mended), each process's log in build/fuzz/logs/<target>/. Exits non-zero when any
# target found something.
#
#   fuzz/run.sh [SECONDS] [TARGET ...]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
workers=${QLX_FUZZ_WORKERS:-$(nproc)}

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz >/dev/null || { echo "fuzz build failed"; exit 1; }

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_ini fuzz_config fuzz_text fuzz_macros fuzz_wizard fuzz_install_plan fuzz_uninstall_plan)
# The sum of one final statistic over the processes' logs in folder $1.
sum_stat() { sed -nE "s/^stat::$2: *([0-9]+)/\1/p" "$1"/fuzz-*.log | awk '{ total += $1 } END { print total + 0 }'; }

total_findings=0
printf '%-20s %12s %10s %9s\n' target executions exec/s findings
for target in "${targets[@]}"; do
  corpus=$root/build/fuzz/corpus/$target
  findings=$root/build/fuzz/findings/$target
  logs=$root/build/fuzz/logs/$target
  rm -rf "$logs"
  mkdir -p "$corpus" "$findings" "$logs"
  # Each process writes its log as fuzz-<n>.log in the working folder.
  (cd "$logs" && "$root/build/fuzz/fuzz/$target" "$corpus" "$root/fuzz/seeds/$target" "$root/fuzz/regressions/$target" \
    -dict="$root/fuzz/qlx.dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -jobs="$workers" -workers="$workers" -artifact_prefix="$findings/" >main.log 2>&1)
  executions=$(sum_stat "$logs" number_of_executed_units)
  per_second=$(sum_stat "$logs" average_exec_per_sec)
  found=$(find "$findings" -type f | wc -l)
  total_findings=$((total_findings + found))
  printf '%-20s %12s %10s %9s\n' "$target" "$executions" "$per_second" "$found"
done
[ "$total_findings" -eq 0 ]
