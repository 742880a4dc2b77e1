#!/usr/bin/env python3
"""tools/build-dictionary.py gives the same bytes every time: the fixture rows
built twice are the same file, and the same as the fixture checked in."""

import filecmp
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE.parent.parent / "tools" / "build-dictionary.py"


def start_build(out):
    return subprocess.Popen([sys.executable, str(SCRIPT), "--csv", str(HERE / "ecdict-rows.csv"),
                             "--lemma", str(HERE / "lemma-rows.txt"), "--out", str(out)])


def main():
    with tempfile.TemporaryDirectory() as folder:
        first, second = pathlib.Path(folder, "first.txt"), pathlib.Path(folder, "second.txt")
        # The two builds side by side: neither sees the other's file.
        builds = [start_build(first), start_build(second)]
        if any([build.wait() for build in builds]):
            print("0 passed, 2 failed: the build script failed")
            return 1
        same = filecmp.cmp(first, second, shallow=False)
        checked_in = filecmp.cmp(first, HERE / "fixture-dictionary.txt", shallow=False)
    print(f"{int(same) + int(checked_in)} passed, {int(not same) + int(not checked_in)} failed")
    return 0 if same and checked_in else 1


if __name__ == "__main__":
    sys.exit(main())
