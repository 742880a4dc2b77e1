#!/usr/bin/env bash
# Cross-builds quillbee.exe and its unit tests with MinGW-w64, by the README's
# own command, and runs them under Wine: the unit tests, then, against the
# quillbee.exe unpacked from the Windows .zip, every case and the fault tests
# (GBK texts, CR LF line breaks) and the program in a real console under tmux.
set -euo pipefail
cd "$(dirname "$0")/.."

# The build tested is the one the README's Windows command makes, run as
# written there (on every core: the command names no -j); then Wine is named
# as the emulator so that ctest can run the unit tests, which rebuilds nothing.
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) python3 tests/package/readme_windows_build_test.py
cmake -S . -B build/windows -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null

# Self-contained: the exe imports Windows' own DLLs and nothing else (speech
# through SAPI comes with COM, ole32.dll).
imports=$(x86_64-w64-mingw32-objdump -p build/windows/quillbee.exe | sed -n 's/^\tDLL Name: //p')
for dll in $imports; do
  case ${dll,,} in
    kernel32.dll | msvcrt.dll | ole32.dll | oleaut32.dll | shell32.dll | user32.dll | advapi32.dll) ;;
    *) echo "quillbee.exe imports $dll, which Windows does not bring" >&2; exit 1 ;;
  esac
done

# The unit tests, under Wine (the emulator above) in a scratch prefix.
prefix=$(mktemp -d /tmp/quillbee-wine-XXXXXX)
status=0
WINEPREFIX=$prefix WINEDEBUG=-all ctest --test-dir build/windows --output-on-failure || status=$?
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
((status == 0))

(cd build/windows && cpack)
rm -rf build/windows/unpacked
# The zip is named by the version the build was configured with (CMakeLists.txt).
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
python3 -m zipfile -e "build/windows/quillbee-$version-win64.zip" build/windows/unpacked

# The tests of the unpacked program run side by side, each with a Wine prefix
# and server of its own (most of their time is spent waiting on Wine), each
# into a log shown when all have ended; then, alone, the tests that wait on
# the clock: beside the others, the console under tmux has been seen to miss
# the menu, and a run of the program under Wine to end with status 1 once in
# some 700.
exe=build/windows/unpacked/quillbee.exe
declare -A part_of
start_part() {
  local name=$1
  shift
  "$@" >"build/windows/$name.log" 2>&1 &
  part_of[$!]=$name
}
start_part cases python3 tests/cases/run_cases.py --windows "$exe" \
  tests/cases/dialogue tests/cases/review tests/cases/commands
start_part launchers python3 tests/package/windows_launchers_test.py build/windows/unpacked
failed=()
for pid in "${!part_of[@]}"; do
  wait "$pid" || failed+=("${part_of[$pid]}")
done
for name in cases launchers; do
  echo "== $name"
  cat "build/windows/$name.log"
done
if ((${#failed[@]})); then
  echo "failed under Wine: ${failed[*]}" >&2
  exit 1
fi
python3 tests/terminal/wine_console_test.py "$exe"
python3 tests/faults/fault_injection_test.py --windows "$exe"
