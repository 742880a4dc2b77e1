#!/usr/bin/env python3
"""The Windows .zip's double-clickable files (复习, 听写, 错题, 统计 .cmd), run
by cmd under Wine from a folder whose name holds Chinese characters and a
space, started from another folder as Explorer may: each runs its command on
the word.list beside it and then waits for a key (pause reads standard input
here), so the window stays until the learner has read it.

usage: windows_launchers_test.py UNPACKED_ZIP_FOLDER
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

# What each shows, any one of; Wine has no English voice, so dictation says so.
EXPECTED = {
    "复习.cmd": ("复习（看中文写英文）：到期0个，新词1个",),
    "听写.cmd": ("复习（听读音写英文）", "没有找到英语语音，无法听写"),
    "错题.cmd": ("复习（看中文写英文）：错题0个",),
    "统计.cmd": ("统计（看中文写英文）",),
}


def main(unpacked):
    if shutil.which("wine") is None:
        print("wine is not installed: skipped")
        return 0
    unpacked = pathlib.Path(unpacked)
    found = sorted(path.name for path in unpacked.glob("*.cmd"))
    if found != sorted(EXPECTED):
        print(f"the zip holds {found}, expected {sorted(EXPECTED)}")
        return 1
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch) / "我的 单词"
        folder.mkdir()
        elsewhere = pathlib.Path(scratch) / "elsewhere"
        elsewhere.mkdir()
        shutil.copy(unpacked / "quillbee.exe", folder)
        env = dict(os.environ, WINEPREFIX=str(pathlib.Path(scratch) / "prefix"), WINEDEBUG="-all",
                   QUILLBEE_NOW="2026-02-15T12:00:00Z")
        for name, expected in EXPECTED.items():
            shutil.copy(unpacked / name, folder)
            (folder / "word.list").write_bytes("0.0.1\r\napple 苹果\r\n".encode("gbk"))
            # 0 ends a session; the line after it is the key pause waits for.
            run = subprocess.run(["wine", "cmd", "/c", str(folder / name)], cwd=elsewhere, env=env,
                                 input=b"0\r\n\r\n", capture_output=True, timeout=120)
            out = (run.stdout + run.stderr).decode("gbk", errors="replace")
            # pause's prompt, in Wine's language, ends the output: it waited.
            waited = run.stdout.rstrip().endswith(b".")
            if not any(text in out for text in expected) or not waited:
                failures += 1
                print(f"{name}: expected one of {expected!r} and a pause in:\n{out}")
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
    print("windows launchers: " + ("ok" if failures == 0 else f"{failures} failed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
