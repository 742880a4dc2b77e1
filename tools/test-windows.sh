#!/usr/bin/env bash
# Cross-builds quillbee.exe and its unit tests with MinGW-w64 and runs them
# under Wine: the unit tests, then, against the quillbee.exe unpacked from the
# Windows .zip, the dialogue cases and the fault tests (GBK texts, CR LF line
# breaks) and the program in a real console under tmux; last, the README's
# Windows build command in a fresh clone.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=wine
cmake --build build/windows

# The unit tests, under Wine (the emulator above) in a scratch prefix.
prefix=$(mktemp -d /tmp/quillbee-wine-XXXXXX)
status=0
WINEPREFIX=$prefix WINEDEBUG=-all ctest --test-dir build/windows --output-on-failure || status=$?
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
((status == 0))

(cd build/windows && cpack)
rm -rf build/windows/unpacked
python3 -m zipfile -e build/windows/quillbee-0.0.1-win64.zip build/windows/unpacked
python3 tests/dialogue/run_cases.py --windows build/windows/unpacked/quillbee.exe \
  tests/dialogue/cases
python3 tests/faults/fault_injection_test.py --windows build/windows/unpacked/quillbee.exe
python3 tests/terminal/wine_console_test.py build/windows/unpacked/quillbee.exe
python3 tests/package/readme_windows_build_test.py
