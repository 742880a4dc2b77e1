#!/usr/bin/env python3
"""Runs the README's Windows build command exactly as written there, in this
checkout: it must configure and build, and leave build/windows/quillbee.exe.
tools/test-windows.sh then tests that build, so what a reader builds is what
is tested (CI runs on a fresh clone, so nothing uncommitted can help it).

usage: readme_windows_build_test.py
"""

import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent


def readme_windows_command():
    lines = (ROOT / "README.md").read_text(encoding="utf-8").split("\n")
    section = lines[lines.index("### Windows"):]
    commands = [line.strip() for line in section
                if line.startswith("    cmake -S . -B build/windows")]
    assert len(commands) == 1, commands
    return commands[0]


def main():
    command = readme_windows_command()
    result = subprocess.run(["bash", "-c", command], cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"FAIL: {command}\n{result.stdout[-3000:]}\n{result.stderr[-3000:]}")
    exe = ROOT / "build" / "windows" / "quillbee.exe"
    if not exe.is_file() or exe.read_bytes()[:2] != b"MZ":
        sys.exit(f"FAIL: {command} left no quillbee.exe")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
