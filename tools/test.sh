#!/usr/bin/env bash
# Builds Quillbee and runs every test: unit tests, dialogue cases and fault
# injection on a plain build, the same again on an AddressSanitizer and
# UndefinedBehaviorSanitizer build, then a bounded fuzzing run, and last the
# Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

# The sources stay in the checked-in clang-format style.
clang-format --dry-run --Werror $(git ls-files '*.cc' '*.h')

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test
ctest --test-dir build/test --output-on-failure

CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja \
  -DQUILLBEE_SANITIZE=ON -DQUILLBEE_FUZZ=ON
cmake --build build/sanitize
ctest --test-dir build/sanitize --output-on-failure

bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"

bash tools/test-windows.sh
