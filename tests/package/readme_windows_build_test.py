#!/usr/bin/env python3
"""The README's Windows build command, exactly as written there, run in a
fresh clone of the repository: it must configure and build, and leave
build/windows/quillbee.exe.

usage: readme_windows_build_test.py [REPOSITORY]   (default: this checkout;
only what is committed is cloned)
"""

import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent


def readme_windows_command():
    lines = (ROOT / "README.md").read_text(encoding="utf-8").split("\n")
    section = lines[lines.index("### Windows"):]
    commands = [line.strip() for line in section
                if line.startswith("    cmake -S . -B build/windows")]
    assert len(commands) == 1, commands
    return commands[0]


def main():
    repository = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else str(ROOT)
    command = readme_windows_command()
    with tempfile.TemporaryDirectory(prefix="quillbee-readme-") as scratch:
        clone = os.path.join(scratch, "quillbee")
        subprocess.run(["git", "clone", "--quiet", repository, clone], check=True)
        result = subprocess.run(["bash", "-c", command], cwd=clone, capture_output=True,
                                text=True)
        if result.returncode != 0:
            sys.exit(f"FAIL: {command}\n{result.stdout[-3000:]}\n{result.stderr[-3000:]}")
        exe = pathlib.Path(clone, "build", "windows", "quillbee.exe")
        if not exe.is_file() or exe.read_bytes()[:2] != b"MZ":
            sys.exit(f"FAIL: {command} left no quillbee.exe")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
