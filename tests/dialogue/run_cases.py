#!/usr/bin/env python3
"""Runs the dialogue cases against the built program.

Each case runs the binary in a fresh empty folder holding only the case's
starting word list, feeds the typed input on a pipe and compares every byte of
the screen and of the word list left behind.

usage: run_cases.py BINARY CASES_DIR [--only NAME]

Conditions a case can ask for with "-- when:" (they need root, as in CI):
  folder refuses new files   the folder is made immutable (chattr +i)
  list is immutable          word.list is made immutable (chattr +i)
  list is unreadable         word.list has mode 000 and the program runs as nobody
  file size limit N          writes past N bytes fail (RLIMIT_FSIZE, SIGXFSZ ignored)
"""

import os
import pathlib
import resource
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import dialogue_format  # noqa: E402

TIMEOUT_SECONDS = 20


def arrange(conditions, folder, listfile):
    """Applies the case's conditions; returns (preexec, undo) or raises SkipCase."""
    limits = []
    undo = []
    run_as_nobody = False
    for cond in conditions:
        if cond == "folder refuses new files":
            subprocess.run(["chattr", "+i", folder], check=True)
            undo.append(["chattr", "-i", folder])
        elif cond == "list is immutable":
            subprocess.run(["chattr", "+i", listfile], check=True)
            undo.append(["chattr", "-i", listfile])
        elif cond == "list is unreadable":
            os.chmod(listfile, 0)
            os.chmod(folder, 0o777)
            run_as_nobody = True
        elif cond.startswith("file size limit "):
            limits.append(int(cond[len("file size limit "):]))
        else:
            raise ValueError(f"unknown condition {cond!r}")

    def preexec():
        for limit in limits:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if run_as_nobody:
            os.setgroups([])
            os.setgid(65534)
            os.setuid(65534)

    return preexec, undo


def show_difference(label, expected, actual):
    lines = [f"  {label} differs:"]
    exp_lines = expected.split(b"\n")
    act_lines = actual.split(b"\n")
    for i in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[i] if i < len(exp_lines) else None
        a = act_lines[i] if i < len(act_lines) else None
        if e != a:
            lines.append(f"    first difference at line {i + 1}:")
            lines.append(f"      expected: {e!r}")
            lines.append(f"      actual:   {a!r}")
            break
    return "\n".join(lines)


def run_case(binary, case, blocks):
    sections = case["sections"]
    conditions = case["when"]
    if conditions and os.geteuid() != 0:
        return "skip", "needs root"
    with tempfile.TemporaryDirectory(prefix="quillbee-case-") as folder:
        listfile = os.path.join(folder, "word.list")
        start = None
        if "word.list" in sections:
            start = dialogue_format.text_of(sections["word.list"]).encode("utf-8")
            pathlib.Path(listfile).write_bytes(start)
        typed = dialogue_format.text_of(sections.get("input", [])).encode("utf-8")
        preexec, undo = arrange(conditions, folder, listfile)
        try:
            result = subprocess.run([binary], cwd=folder, input=typed, capture_output=True,
                                    timeout=TIMEOUT_SECONDS, preexec_fn=preexec)
        except subprocess.TimeoutExpired:
            return "fail", f"  no exit within {TIMEOUT_SECONDS}s (a hang)"
        finally:
            for command in undo:
                subprocess.run(command, check=True)
            os.chmod(folder, 0o700)
        problems = []
        if result.returncode != 0:
            problems.append(f"  exit status {result.returncode}, stderr: {result.stderr!r}")
        expected_screen = dialogue_format.text_of(sections["screen"], blocks).encode("utf-8")
        if result.stdout != expected_screen:
            problems.append(show_difference("screen", expected_screen, result.stdout))
        if "word.list after" in sections:
            expected_file = dialogue_format.text_of(sections["word.list after"]).encode("utf-8")
        else:
            expected_file = start
        if os.path.exists(listfile):
            os.chmod(listfile, 0o600)
            actual_file = pathlib.Path(listfile).read_bytes()
        else:
            actual_file = None
        if actual_file != expected_file:
            if expected_file is None or actual_file is None:
                problems.append(f"  word.list: expected {expected_file!r}, found {actual_file!r}")
            else:
                problems.append(show_difference("word.list", expected_file, actual_file))
        return ("fail", "\n".join(problems)) if problems else ("pass", "")


def main():
    binary = os.path.abspath(sys.argv[1])
    cases_dir = pathlib.Path(sys.argv[2])
    only = sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == "--only" else None
    blocks = dialogue_format.load_blocks(cases_dir.parent / "blocks.t")
    counts = {"pass": 0, "fail": 0, "skip": 0}
    for path in sorted(cases_dir.glob("*.t")):
        for case in dialogue_format.parse(path):
            if only and case["name"] != only:
                continue
            outcome, detail = run_case(binary, case, blocks)
            counts[outcome] += 1
            if outcome != "pass":
                print(f"{outcome.upper()}: {path.name}: {case['name']}")
                if detail:
                    print(detail)
    print(f"{counts['pass']} passed, {counts['fail']} failed, {counts['skip']} skipped")
    return 1 if counts["fail"] else 0


if __name__ == "__main__":
    sys.exit(main())
