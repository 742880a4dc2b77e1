#!/usr/bin/env bash
# Builds Quillbee and runs its tests.
#
#   bash tools/test.sh          every test, as CI runs it: unit tests, the cases,
#                               fault injection, terminal and package tests on a
#                               plain build; the same on an AddressSanitizer and
#                               UndefinedBehaviorSanitizer build, then a bounded
#                               fuzzing run; the Windows build under Wine.
#   bash tools/test.sh --quick  the edit-test loop: builds the plain build and
#                               runs its unit tests and cases (ctest -L quick).
#
# The full run works in lanes side by side, each writing build/logs/LANE.log,
# which is shown when the lane fails; the run fails when any lane does. The
# sanitize lane fuzzes beside its tests (build/logs/fuzz.log, copied into its
# own log).
set -euo pipefail
cd "$(dirname "$0")/.."
cores=$(nproc)

if [[ ${1:-} == --quick ]]; then
  # One file at a time (no unity build), so a change recompiles only its file.
  grep -qx 'CMAKE_UNITY_BUILD:BOOL=OFF' build/test/CMakeCache.txt 2>/dev/null ||
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=OFF
  cmake --build build/test
  exec ctest --test-dir build/test -L quick -j"$cores" --output-on-failure
fi
if (($#)); then
  echo "usage: bash tools/test.sh [--quick]" >&2
  exit 2
fi

bash tools/install-deps.sh

# A warning fails the build here (every build reads CXXFLAGS when configured).
export CXXFLAGS="${CXXFLAGS:-} -Werror"

# The sources stay in the checked-in clang-format style.
clang-format --dry-run --Werror $(git ls-files '*.cc' '*.h')

# The full run builds as a newcomer's build does (a unity build), in build
# folders of its own; the edit-test loop's build/test compiles each file alone.
plain() {
  cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build/plain
  ctest --test-dir build/plain -j"$cores" --output-on-failure
}

sanitize() {
  # Line tables are all a sanitizer's report needs, and compile faster than
  # full debug information.
  CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja \
    -DQUILLBEE_SANITIZE=ON -DQUILLBEE_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
  cmake --build build/sanitize
  # Fuzzing needs only the build, so it runs beside the tests.
  bash tools/fuzz.sh "${FUZZ_SECONDS:-15}" >"$logs/fuzz.log" 2>&1 &
  local fuzzing=$! status=0
  # The package is built from the plain build alone: what ships is not sanitized.
  # Tests of the scripts alone (label tools) run no code of the program's that
  # the cases here do not run: the plain lane has them. Kills at random moments
  # (and the kills swept through a mend) find torn records by their number, which
  # the plain lane gives (8 a signal); here a few take the same paths under the
  # sanitizers.
  QUILLBEE_KILL_RUNS=${QUILLBEE_KILL_RUNS:-2} ctest --test-dir build/sanitize -j"$cores" \
    --output-on-failure -E '^deb_package$' -LE '^tools$' || status=$?
  if ! wait "$fuzzing"; then
    status=1
    echo "fuzzing failed:"
  fi
  cat "$logs/fuzz.log"
  return "$status"
}

windows() {
  bash tools/test-windows.sh
}

logs=build/logs
mkdir -p "$logs"

# The Windows lane takes longest, much of it waiting on Wine: it comes first
# for the processor, and the other lanes take what it leaves.
declare -A lane_of niceness=([windows]=0 [sanitize]=10 [plain]=10)
for lane in windows sanitize plain; do
  (renice "${niceness[$lane]}" -p "$BASHPID" >/dev/null && "$lane") >"$logs/$lane.log" 2>&1 &
  lane_of[$!]=$lane
  echo "started $lane (log: $logs/$lane.log)"
done

failed=()
while ((${#lane_of[@]})); do
  status=0
  wait -n -p pid "${!lane_of[@]}" || status=$?
  lane=${lane_of[$pid]}
  unset "lane_of[$pid]"
  if ((status == 0)); then
    echo "passed $lane after ${SECONDS}s"
  else
    failed+=("$lane")
    echo "FAILED $lane after ${SECONDS}s; the end of $logs/$lane.log:"
    tail -n 150 "$logs/$lane.log"
  fi
done
if ((${#failed[@]})); then
  echo "failed: ${failed[*]}"
  exit 1
fi
# Each lane's ctest summary, so the log's end says what ran.
grep -h "tests passed, .* tests failed out of" "$logs"/*.log || true
echo "all passed in ${SECONDS}s"
