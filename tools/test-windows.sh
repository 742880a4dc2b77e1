#!/usr/bin/env bash
# Cross-builds quillbee.exe with MinGW-w64, packs the Windows .zip, and runs
# the dialogue cases and the fault tests under Wine against the quillbee.exe
# unpacked from it, with GBK texts and CR LF line breaks.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF
cmake --build build/windows
(cd build/windows && cpack)
rm -rf build/windows/unpacked
python3 -m zipfile -e build/windows/quillbee-0.0.1-win64.zip build/windows/unpacked
python3 tests/dialogue/run_cases.py --windows build/windows/unpacked/quillbee.exe \
  tests/dialogue/cases
python3 tests/faults/fault_injection_test.py --windows build/windows/unpacked/quillbee.exe
