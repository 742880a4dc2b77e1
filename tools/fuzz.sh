#!/usr/bin/env bash
# Runs both fuzz targets for a while on the sanitizer build.
#   bash tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60; try 3600 for a long run)
# New inputs go to build/fuzz-corpus/; a crash, leak or hang stops the run with
# the input saved as build/fuzz-crash-*. Copy such an input into
# tests/fuzz/corpus/<target>/ so it is replayed by every test run from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}

CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja \
  -DQUILLBEE_SANITIZE=ON -DQUILLBEE_FUZZ=ON >/dev/null
cmake --build build/sanitize

for target in word_list_reader dialogue; do
  mkdir -p "build/fuzz-corpus/$target"
  echo "fuzzing $target for ${seconds}s"
  log="build/fuzz-$target.log"
  if ! "build/sanitize/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$root/build/fuzz-crash-" \
    "$root/build/fuzz-corpus/$target" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzzing $target failed: see $log"
    exit 1
  fi
  grep -E '^(Done|stat::(number_of_executed_units|peak_rss_mb))' "$log"
done
