#!/usr/bin/env python3
"""Runs the command-line cases (quillbee with arguments) against the built program.

Each case runs in a fresh empty folder holding only the files the case starts
with, and compares every byte of standard output, standard error, the exit
status and the word list left behind.

usage: run_commands.py [--windows] BINARY CASES_DIR [--only NAME]

A case file uses the notation of tests/dialogue (see dialogue_format.py) with
these sections:

  -- word.list          the starting word list (no section: no file); on Windows
                        GBK with CR LF like every list the program writes there
  -- file NAME [gbk] [crlf]
                        another starting file, the same bytes on every system:
                        UTF-8 unless gbk, LF line breaks unless crlf
  -- env                lines NAME=VALUE added to the environment
  -- run                one step per line, in order: "quillbee ARGS" (split as a
                        shell would), optionally "> FILE" to keep its standard
                        output in FILE ("> /dev/full": a full disk takes it);
                        "mv FROM TO"; "mkdir NAME"; every run but the last
                        must exit 0 and write nothing on standard error
  -- stdout             what the last run writes: the program's own text, GBK
                        with CR LF on Windows; a line "@name" stands for the
                        lines of the block of that name in blocks.t
  -- stdout bytes       instead of stdout: UTF-8 with LF on every system
  -- stderr             the same for standard error (no section: nothing)
  -- status             the last run's exit status
  -- word.list after    the word list afterwards (no section: as it started)

In a file, <xHH> is the byte of hexadecimal value HH and <N×TEXT> stands for
TEXT written N times; in a run step <xHH> is that character (below 0x80) in
an argument. A line "<records A-B>"
in a word list stands for the records "wA 词A" to "wB 词B", one a line, the
way the add screen writes them.
"""

import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "dialogue"))
import dialogue_format  # noqa: E402
import run_cases as dialogue_runner  # noqa: E402

TIMEOUT_SECONDS = 60
RECORDS = re.compile(r"<records (\d+)-(\d+)>(.*)")
BYTE = re.compile(rb"<x([0-9a-f]{2})>")
CHARACTER = re.compile(r"<x([0-7][0-9a-f])>")
REPEAT = re.compile(r"<(\d+)×([^>]*)>")


def expand_records(lines):
    out = []
    for line in lines:
        match = RECORDS.fullmatch(line)
        if not match:
            out.append(line)
            continue
        first, last, suffix = int(match[1]), int(match[2]), match[3]
        out.extend(f"w{i} 词{i}" for i in range(first, last + 1))
        out[-1] += suffix
    return out


def file_bytes(lines, options):
    encoding = "gbk" if "gbk" in options else "utf-8"
    lines = [REPEAT.sub(lambda match: match[2] * int(match[1]), line) for line in lines]
    text = dialogue_format.text_of(lines, None, encoding, "crlf" in options, True)
    return BYTE.sub(lambda match: bytes([int(match[1], 16)]), text)


def run_steps(command, env, steps, folder):
    """Runs every step; returns the last run's result, or a problem text."""
    last = None
    for index, step in enumerate(steps):
        words = [CHARACTER.sub(lambda match: chr(int(match[1], 16)), word)
                 for word in shlex.split(step)]
        if words[0] == "mv":
            os.replace(os.path.join(folder, words[1]), os.path.join(folder, words[2]))
            continue
        if words[0] == "mkdir":
            os.mkdir(os.path.join(folder, words[1]))
            continue
        assert words[0] == "quillbee", f"unknown step {step!r}"
        output_file = None
        if len(words) >= 2 and words[-2] == ">":
            output_file = words[-1]
            words = words[:-2]
        full = output_file == "/dev/full"
        try:
            with open("/dev/full" if full else os.devnull, "wb") as sink:
                result = subprocess.run(command + words[1:], cwd=folder,
                                        stdout=sink if full else subprocess.PIPE,
                                        stderr=subprocess.PIPE, timeout=TIMEOUT_SECONDS, env=env)
        except subprocess.TimeoutExpired:
            return None, f"  {step!r}: no exit within {TIMEOUT_SECONDS}s"
        if full:
            result.stdout = b""
        elif output_file:
            pathlib.Path(folder, output_file).write_bytes(result.stdout)
        if index != len(steps) - 1 and (result.returncode != 0 or result.stderr):
            return None, (f"  {step!r}: exit status {result.returncode}, "
                          f"stderr {result.stderr!r}")
        last = result
    return last, None


def run_case(platform, case, blocks):
    sections = case["sections"]
    with tempfile.TemporaryDirectory(prefix="quillbee-command-") as folder:
        listfile = os.path.join(folder, "word.list")
        start = None
        if "word.list" in sections:
            start = platform.bytes_of(expand_records(sections["word.list"]))
            pathlib.Path(listfile).write_bytes(start)
        for name, lines in sections.items():
            words = name.split()
            if words[0] == "file":
                pathlib.Path(folder, words[1]).write_bytes(file_bytes(lines, words[2:]))
        env = dict(platform.env)
        for line in sections.get("env", []):
            key, _, value = line.partition("=")
            env[key] = value
        result, problem = run_steps(platform.command, env, sections["run"], folder)
        if problem:
            return "fail", problem
        problems = []
        expected_status = int(sections["status"][0])
        if result.returncode != expected_status:
            problems.append(f"  exit status {result.returncode}, expected {expected_status}")
        for stream, actual in (("stdout", result.stdout), ("stderr", result.stderr)):
            if f"{stream} bytes" in sections:
                expected = file_bytes(sections[f"{stream} bytes"], [])
            else:
                expected = platform.bytes_of(sections.get(stream, []), blocks)
            if actual != expected:
                problems.append(dialogue_runner.show_difference(stream, expected, actual))
        if "word.list after" in sections:
            expected_list = platform.bytes_of(expand_records(sections["word.list after"]))
        else:
            expected_list = start
        actual_list = pathlib.Path(listfile).read_bytes() if os.path.exists(listfile) else None
        if actual_list != expected_list:
            if expected_list is None or actual_list is None:
                problems.append(f"  word.list: expected {expected_list!r}, found {actual_list!r}")
            else:
                problems.append(dialogue_runner.show_difference("word.list", expected_list,
                                                                actual_list))
        return ("fail", "\n".join(problems)) if problems else ("pass", "")


if __name__ == "__main__":
    sys.exit(dialogue_runner.run_all(sys.argv[1:], run_case))
