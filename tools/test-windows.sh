#!/usr/bin/env bash
# Cross-builds quillbee.exe and its unit tests with MinGW-w64 and runs them
# under Wine: the unit tests, then, against the quillbee.exe unpacked from the
# Windows .zip, every case and the fault tests (GBK texts, CR LF line breaks)
# and the program in a real console under tmux; and, beside all that, the
# README's Windows build command in a fresh clone.
set -euo pipefail
cd "$(dirname "$0")/.."

# The README's command builds in a clone of its own and needs nothing from
# here, so it runs beside the rest, on every core (its command names no -j).
mkdir -p build
readme_log=build/readme-windows-build.log
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) python3 tests/package/readme_windows_build_test.py \
  >"$readme_log" 2>&1 &
readme_pid=$!
trap 'kill "$readme_pid" 2>/dev/null || true' EXIT

# A folder of its own: the README's build/windows may use another generator.
cmake -S . -B build/test-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=wine
cmake --build build/test-windows

# Self-contained: the exe imports Windows' own DLLs and nothing else (speech
# through SAPI comes with COM, ole32.dll).
imports=$(x86_64-w64-mingw32-objdump -p build/test-windows/quillbee.exe | sed -n 's/^\tDLL Name: //p')
for dll in $imports; do
  case ${dll,,} in
    kernel32.dll | msvcrt.dll | ole32.dll | oleaut32.dll | shell32.dll | user32.dll | advapi32.dll) ;;
    *) echo "quillbee.exe imports $dll, which Windows does not bring" >&2; exit 1 ;;
  esac
done

# The unit tests, under Wine (the emulator above) in a scratch prefix.
prefix=$(mktemp -d /tmp/quillbee-wine-XXXXXX)
status=0
WINEPREFIX=$prefix WINEDEBUG=-all ctest --test-dir build/test-windows --output-on-failure || status=$?
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
((status == 0))

(cd build/test-windows && cpack)
rm -rf build/test-windows/unpacked
python3 -m zipfile -e build/test-windows/quillbee-0.0.1-win64.zip build/test-windows/unpacked
python3 tests/cases/run_cases.py --windows build/test-windows/unpacked/quillbee.exe \
  tests/cases/dialogue tests/cases/review tests/cases/commands
python3 tests/faults/fault_injection_test.py --windows build/test-windows/unpacked/quillbee.exe
python3 tests/terminal/wine_console_test.py build/test-windows/unpacked/quillbee.exe
if ! wait "$readme_pid"; then
  cat "$readme_log"
  exit 1
fi
trap - EXIT
cat "$readme_log"
