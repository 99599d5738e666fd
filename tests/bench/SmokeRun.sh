#!/usr/bin/env bash
# Runs every benchmark of one benchmark program once, with the shortest timing: a benchmark that
# stops with an error, or a program that ends early, fails the run.
#   SmokeRun.sh BENCHMARK-PROGRAM
set -euo pipefail
program=$1
out=$(mktemp "${TMPDIR:-/tmp}/plz-bench-XXXXXX.json")
trap 'rm -f "$out"' EXIT
"$program" --benchmark_min_time=0.000001 --benchmark_out="$out" --benchmark_out_format=json ||
  { echo "FAIL: $(basename "$program") ended with $?" >&2; exit 1; }
if grep -q '"error_occurred": true' "$out"; then
  grep -B3 -A2 '"error_occurred": true' "$out" >&2
  echo "FAIL: a benchmark of $(basename "$program") stopped" >&2
  exit 1
fi
runs=$(grep -c '"run_name"' "$out" || true)
[ "$runs" -gt 0 ] || { echo "FAIL: $(basename "$program") ran no benchmark" >&2; exit 1; }
echo "$(basename "$program"): $runs benchmarks ran through"
