#!/usr/bin/env bash
# Runs every fuzz target for a while on the sanitizer build, as many at once as
# the machine has cores.
#   bash tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60; try 3600 for a long run)
# New inputs go to build/fuzz-corpus/; a crash, leak or hang stops the run with
# the input saved as build/fuzz-crash-*. Copy such an input into
# tests/fuzz/corpus/<target>/ so it is replayed by every test run from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
targets=(word_list_reader dialogue delimited_rows history_line dictionary_reader)

CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja \
  -DQUILLBEE_SANITIZE=ON -DQUILLBEE_FUZZ=ON >/dev/null
cmake --build build/sanitize

fuzz() {
  local target=$1
  mkdir -p "build/fuzz-corpus/$target"
  "build/sanitize/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$root/build/fuzz-crash-" \
    "$root/build/fuzz-corpus/$target" "$root/tests/fuzz/corpus/$target" \
    >"build/fuzz-$target.log" 2>&1
}

# Batches of one target per core; a target's log is shown when it fails.
cores=$(nproc)
failed=0
for ((first = 0; first < ${#targets[@]}; first += cores)); do
  batch=("${targets[@]:first:cores}")
  echo "fuzzing ${batch[*]} for ${seconds}s"
  pids=()
  for target in "${batch[@]}"; do
    fuzz "$target" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    target=${batch[i]}
    log="build/fuzz-$target.log"
    if wait "${pids[i]}"; then
      echo "$target: $(grep -E '^(Done|stat::(number_of_executed_units|peak_rss_mb))' "$log" |
        tr '\n' ' ')"
    else
      tail -n 60 "$log"
      echo "fuzzing $target failed: see $log"
      failed=1
    fi
  done
  ((failed == 0)) || exit 1
done
