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


def build(out):
    subprocess.run([sys.executable, str(SCRIPT), "--csv", str(HERE / "ecdict-rows.csv"),
                    "--lemma", str(HERE / "lemma-rows.txt"), "--out", str(out)], check=True)


def main():
    with tempfile.TemporaryDirectory() as folder:
        first, second = pathlib.Path(folder, "first.txt"), pathlib.Path(folder, "second.txt")
        build(first)
        build(second)
        same = filecmp.cmp(first, second, shallow=False)
        checked_in = filecmp.cmp(first, HERE / "fixture-dictionary.txt", shallow=False)
    print(f"{int(same) + int(checked_in)} passed, {int(not same) + int(not checked_in)} failed")
    return 0 if same and checked_in else 1


if __name__ == "__main__":
    sys.exit(main())
