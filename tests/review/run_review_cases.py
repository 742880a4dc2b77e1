#!/usr/bin/env python3
"""Runs the review and stats cases against the built program.

Each case runs `quillbee COMMAND...` in a fresh folder holding only the
case's word.list and word.history, with QUILLBEE_NOW fixed, feeds the typed
input on a pipe, and compares every byte of standard output, standard error,
the exit status and word.history afterwards; word.list must be untouched.

usage: run_review_cases.py [--windows] BINARY CASES_DIR [--only NAME]

With --windows, BINARY is quillbee.exe and runs under Wine: the screen, the
typed input, standard error and word.list are GBK with CR LF line breaks;
word.history stays UTF-8, and the lines the program appends end in CR LF.

Case files use the notation of tests/dialogue/dialogue_format.py, with the
sections:
  -- command               the arguments after "quillbee", split at spaces;
                           <tab> and <ctrl-z> in them stand for those bytes
  -- each command          instead: one run per line, all expecting the same
  -- now                   QUILLBEE_NOW (no section: not set)
  -- tz                    the learner's time zone, TZ (no section: UTC)
  -- word.list             the starting list (no section: no file)
  -- word.history          the starting history, UTF-8 (no section: no file)
  -- word.settings         the starting settings (no section: no file)
  -- input                 what the user types; "<2MiB>" stands for 2 MiB of "a"
  -- screen                standard output
  -- screen utf-8          standard output that is UTF-8 on every platform (JSON)
  -- stderr                standard error (no section: empty)
  -- each stderr           with "each command": the one line each run writes
                           to standard error, in the same order
  -- status                the exit status (no section: 0)
A line "@name" in a section stands for the lines of the block of that name in
tests/review/blocks.t.
  -- word.history appended the lines the history gains (no section: none)
  -- word.settings after   the settings expected afterwards (no section: as
                           they started, or absent); both in the list's
                           encoding and line breaks
Conditions ("-- when: ..."):
  history is a folder      word.history is a folder, so it can be neither read
                           nor appended to
  history is immutable     word.history can be read but not changed
                           (chattr +i; needs root, as in CI)
  list is read-only        word.list can be read but not written (chattr +i
                           as root, else no write permission)
  settings is a folder     word.settings is a folder, so it cannot be read
  stdout is full           standard output is /dev/full, so nothing written
                           to it is kept (the screen section stays empty)
"""

import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "dialogue"))
import dialogue_format  # noqa: E402
import run_cases  # noqa: E402

TIMEOUT_SECONDS = 20
# Lines "@name" in a section stand for the block of that name in blocks.t.
BLOCKS = dialogue_format.load_blocks(HERE / "blocks.t")
LONG_ANSWER = b"a" * (2 << 20)


def utf8_bytes(platform, lines, crlf=None):
    return dialogue_format.text_of(lines, BLOCKS, "utf-8",
                                   platform.crlf if crlf is None else crlf, platform.terminal)


def command_args(command_line):
    args = command_line.split()
    for escape in ("<tab>", "<ctrl-z>"):
        args = [arg.replace(escape, dialogue_format.BYTE_ESCAPES[escape].decode()) for arg in args]
    return args


def run_case(platform, case):
    sections = case["sections"]
    if "each command" not in sections:
        return run_one(platform, case, sections["command"][0])
    for i, line in enumerate(sections["each command"]):
        if "each stderr" in sections:
            case = dict(case, sections=dict(sections, stderr=[sections["each stderr"][i]]))
        outcome, detail = run_one(platform, case, line)
        if outcome != "pass":
            return outcome, f"  quillbee {line}:\n{detail}"
    return "pass", ""


def run_one(platform, case, command_line):
    sections = case["sections"]
    with tempfile.TemporaryDirectory(prefix="quillbee-review-") as folder:
        listfile = os.path.join(folder, "word.list")
        historyfile = os.path.join(folder, "word.history")
        start_list = None
        if "word.list" in sections:
            start_list = platform.bytes_of(sections["word.list"], BLOCKS)
            pathlib.Path(listfile).write_bytes(start_list)
        start_history = None
        if "word.history" in sections:
            start_history = utf8_bytes(platform, sections["word.history"], crlf=False)
            pathlib.Path(historyfile).write_bytes(start_history)
        settingsfile = os.path.join(folder, "word.settings")
        start_settings = None
        if "word.settings" in sections:
            start_settings = platform.bytes_of(sections["word.settings"], BLOCKS)
            pathlib.Path(settingsfile).write_bytes(start_settings)
        undo = []
        screen_to = subprocess.PIPE
        for condition in case["when"]:
            if condition == "history is a folder":
                os.mkdir(historyfile)
            elif condition == "history is immutable":
                if os.geteuid() != 0:
                    return "skip", "needs root"
                subprocess.run(["chattr", "+i", historyfile], check=True)
                undo.append(["chattr", "-i", historyfile])
            elif condition == "list is read-only":
                if os.geteuid() == 0:
                    subprocess.run(["chattr", "+i", listfile], check=True)
                    undo.append(["chattr", "-i", listfile])
                else:
                    os.chmod(listfile, 0o444)
            elif condition == "settings is a folder":
                os.mkdir(settingsfile)
            elif condition == "stdout is full":
                screen_to = open("/dev/full", "wb")
            else:
                raise ValueError(f"unknown condition {condition!r}")

        typed = platform.bytes_of(sections.get("input", [])).replace(b"<2MiB>", LONG_ANSWER)
        env = dict(platform.env)
        env.pop("QUILLBEE_NOW", None)
        if "now" in sections:
            env["QUILLBEE_NOW"] = sections["now"][0]
        env["TZ"] = sections["tz"][0] if "tz" in sections else "UTC"
        try:
            result = subprocess.run(platform.command + command_args(command_line), cwd=folder,
                                    input=typed, stdout=screen_to, stderr=subprocess.PIPE,
                                    timeout=TIMEOUT_SECONDS, env=env)
        except subprocess.TimeoutExpired:
            return "fail", f"  no exit within {TIMEOUT_SECONDS}s (a hang)"
        finally:
            for command in undo:
                subprocess.run(command, check=True)
            if screen_to is not subprocess.PIPE:
                screen_to.close()

        problems = []
        status = int(sections["status"][0]) if "status" in sections else 0
        if result.returncode != status:
            problems.append(f"  exit status {result.returncode}, expected {status}")
        if "screen utf-8" in sections:
            screen = utf8_bytes(platform, sections["screen utf-8"])
        else:
            screen = platform.bytes_of(sections.get("screen", []), BLOCKS)
        actual_screen = result.stdout or b""  # None when it went to /dev/full
        if actual_screen != screen:
            encoding = "utf-8" if "screen utf-8" in sections else platform.encoding
            problems.append(
                run_cases.show_difference("screen", screen, actual_screen, encoding))
        errors = platform.bytes_of(sections.get("stderr", []))
        if result.stderr != errors:
            problems.append(
                run_cases.show_difference("stderr", errors, result.stderr, platform.encoding))

        if os.path.isfile(settingsfile):
            actual_settings = pathlib.Path(settingsfile).read_bytes()
        else:
            actual_settings = start_settings if os.path.exists(settingsfile) else None
        expected_settings = start_settings
        if "word.settings after" in sections:
            expected_settings = platform.bytes_of(sections["word.settings after"], BLOCKS)
        if actual_settings != expected_settings:
            problems.append(f"  word.settings: expected {expected_settings!r}, "
                            f"found {actual_settings!r}")
        leftovers = sorted(set(os.listdir(folder)) -
                           {"word.list", "word.history", "word.settings"})
        if leftovers:
            problems.append(f"  files left behind: {leftovers}")
        actual_list = pathlib.Path(listfile).read_bytes() if os.path.exists(listfile) else None
        if actual_list != start_list:
            problems.append("  word.list changed")
        if os.path.isfile(historyfile):
            actual_history = pathlib.Path(historyfile).read_bytes()
        elif os.path.exists(historyfile):
            actual_history = start_history
        else:
            actual_history = None
        expected_history = start_history
        if "word.history appended" in sections:
            expected_history = (start_history or b"") + utf8_bytes(
                platform, sections["word.history appended"])
        if actual_history != expected_history:
            if actual_history is None or expected_history is None:
                problems.append(f"  word.history: expected {expected_history!r}, "
                                f"found {actual_history!r}")
            else:
                problems.append(run_cases.show_difference("word.history", expected_history,
                                                          actual_history, "utf-8"))
        return ("fail", "\n".join(problems)) if problems else ("pass", "")


if __name__ == "__main__":
    sys.exit(run_cases.run_all(sys.argv[1:],
                               lambda platform, case, blocks: run_case(platform, case)))
