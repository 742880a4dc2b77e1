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
  -- word.list             the starting list (no section: no file)
  -- word.history          the starting history, UTF-8 (no section: no file)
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
Conditions ("-- when: ..."):
  history is a folder      word.history is a folder, so it can be neither read
                           nor appended to
  history is immutable     word.history can be read but not changed
                           (chattr +i; needs root, as in CI)
  stdout is full           standard output is /dev/full, so nothing written
                           to it is kept (the screen section stays empty)
  espeak-ng speaks         the stand-in espeak-ng of tests/speech/bin is first
                           on PATH (Linux only)
  espeak-ng fails          the same, exiting with an error after each word
  espeak-ng hangs          the same, sleeping a minute after each word
  espeak-ng has no English voice   the same, listing only a German voice
  no espeak-ng             PATH leads to no espeak-ng (Linux only)
A case naming several espeak-ng conditions runs once with each. With a
stand-in espeak-ng:
  -- spoken                the words it was asked to say, in order (no
                           section: none); each must have come as the one
                           argument after "-v en-us -s 150 -b 1 --"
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
FAKE_ESPEAK = HERE.parent / "speech" / "bin"
ESPEAK_ARGUMENTS = ["-v", "en-us", "-s", "150", "-b", "1", "--"]
FAKE_ESPEAK_MODES = {"espeak-ng speaks": "", "espeak-ng fails": "fail", "espeak-ng hangs": "sleep",
                     "espeak-ng has no English voice": "no-voice"}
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
    engines = [condition for condition in case["when"] if condition in FAKE_ESPEAK_MODES]
    if len(engines) > 1:
        for engine in engines:
            others = [condition for condition in case["when"] if condition not in engines]
            outcome, detail = run_case(platform, dict(case, when=others + [engine]))
            if outcome != "pass":
                return outcome, f"  with {engine}:\n{detail}"
        return "pass", ""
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


def spoken_words(log):
    """What the stand-in espeak-ng was asked to say, in order; a run given
    other arguments shows as all of them."""
    pids_file = log / "pids"
    words = []
    for pid in pids_file.read_text().split() if pids_file.exists() else []:
        arguments = (log / f"{pid}.args").read_bytes().split(b"\0")[:-1]
        arguments = [argument.decode() for argument in arguments]
        if arguments[:-1] == ESPEAK_ARGUMENTS:
            words.append(arguments[-1])
        else:
            words.append(" ".join(arguments))
    return words


def run_one(platform, case, command_line):
    sections = case["sections"]
    with tempfile.TemporaryDirectory(prefix="quillbee-review-") as folder, \
            tempfile.TemporaryDirectory(prefix="quillbee-spoken-") as log:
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
        undo = []
        screen_to = subprocess.PIPE
        env = dict(platform.env)
        speech = False
        for condition in case["when"]:
            if condition == "history is a folder":
                os.mkdir(historyfile)
            elif condition == "history is immutable":
                if os.geteuid() != 0:
                    return "skip", "needs root"
                subprocess.run(["chattr", "+i", historyfile], check=True)
                undo.append(["chattr", "-i", historyfile])
            elif condition == "stdout is full":
                screen_to = open("/dev/full", "wb")
            elif condition in FAKE_ESPEAK_MODES or condition == "no espeak-ng":
                if platform.command[0] == "wine":
                    return "skip", "espeak-ng is Linux's engine"
                speech = True
                # Only absolute folders are searched: the log folder holds no engine.
                env["PATH"] = log
                if condition in FAKE_ESPEAK_MODES:
                    env["PATH"] = f"{FAKE_ESPEAK}:{os.environ['PATH']}"
                    env["FAKE_SPEECH"] = FAKE_ESPEAK_MODES[condition]
                    env["FAKE_SPEECH_LOG"] = log
            else:
                raise ValueError(f"unknown condition {condition!r}")

        typed = platform.bytes_of(sections.get("input", [])).replace(b"<2MiB>", LONG_ANSWER)
        env.pop("QUILLBEE_NOW", None)
        if "now" in sections:
            env["QUILLBEE_NOW"] = sections["now"][0]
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
        if speech:
            spoken = spoken_words(pathlib.Path(log))
            if spoken != sections.get("spoken", []):
                problems.append(f"  spoken: expected {sections.get('spoken', [])}, got {spoken}")
        errors = platform.bytes_of(sections.get("stderr", []))
        if result.stderr != errors:
            problems.append(
                run_cases.show_difference("stderr", errors, result.stderr, platform.encoding))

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
