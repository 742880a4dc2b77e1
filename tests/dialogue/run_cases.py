#!/usr/bin/env python3
"""Runs the dialogue cases against the built program.

Each case runs the binary in a fresh empty folder holding only the case's
starting word list, feeds the typed input on a pipe and compares every byte of
the screen and of the word list left behind.

usage: run_cases.py [--windows] BINARY CASES_DIR [--only NAME]

With --windows, BINARY is quillbee.exe and runs under Wine; the expected texts,
the typed input and the word lists are then GBK with CR LF line breaks.

Conditions a case can ask for with "-- when:":
  folder refuses new files   the folder is made immutable (chattr +i; needs root)
  list is immutable          word.list is made immutable (chattr +i; needs root)
  list is unreadable         word.list has mode 000 (as root, the program runs as nobody)
  file size limit N          writes past N bytes fail (RLIMIT_FSIZE, SIGXFSZ ignored)
  list has LF line breaks    the starting list keeps LF line breaks on Windows too
  typed word of N bytes      "<long word>" in the input stands for N bytes of "x"
"""

import atexit
import os
import pathlib
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import dialogue_format  # noqa: E402

TIMEOUT_SECONDS = 20
NEEDS_ROOT = {"folder refuses new files", "list is immutable"}


@dataclass
class Platform:
    command: list
    encoding: str = "utf-8"
    crlf: bool = False
    terminal: bool = True
    env: dict = field(default_factory=lambda: dict(os.environ))

    def bytes_of(self, lines, blocks=None, crlf=None):
        return dialogue_format.text_of(lines, blocks, self.encoding,
                                       self.crlf if crlf is None else crlf, self.terminal)


def linux_platform(binary):
    # A copy where any user may run it: the build folder may sit in a home only
    # its owner can enter, and some cases run the program as nobody.
    folder = tempfile.mkdtemp(prefix="quillbee-bin-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    os.chmod(folder, 0o755)
    copy = os.path.join(folder, os.path.basename(binary))
    shutil.copy2(binary, copy)
    return Platform([copy])


def windows_platform(exe):
    prefix = tempfile.mkdtemp(prefix="quillbee-wine-")
    atexit.register(shutil.rmtree, prefix, ignore_errors=True)
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all")
    env.pop("DISPLAY", None)
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
             "stderr": subprocess.DEVNULL}
    # One server for the whole run, started outside any case's limits; each case
    # then starts in a fraction of a second.
    subprocess.run(["wineserver", "-p"], env=env, check=True)
    atexit.register(subprocess.run, ["wineserver", "-k"], env=env)
    subprocess.run(["wineboot", "-i"], env=env, timeout=300, **quiet)
    # The first program in a prefix starts Wine's own background processes, and
    # they would hold a case's output pipe open; let them start on /dev/null.
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["wine", exe], cwd=folder, env=env, timeout=300, **quiet)
    return Platform(["wine", exe], encoding="gbk", crlf=True, terminal=False, env=env)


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
            run_as_nobody = os.geteuid() == 0
        elif cond.startswith("file size limit "):
            limits.append(int(cond[len("file size limit "):]))
        elif cond == "list has LF line breaks" or cond.startswith("typed word of "):
            pass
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


def show_difference(label, expected, actual, encoding=None):
    """The first line where two texts differ; with an encoding, the lines are
    shown decoded."""
    lines = [f"  {label} differs:"]
    exp_lines = expected.split(b"\n")
    act_lines = actual.split(b"\n")
    for i in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[i] if i < len(exp_lines) else None
        a = act_lines[i] if i < len(act_lines) else None
        if e != a:
            if encoding:
                e, a = [x if x is None else x.decode(encoding, errors="backslashreplace")
                        for x in (e, a)]
            lines.append(f"    first difference at line {i + 1}:")
            lines.append(f"      expected: {e!r}")
            lines.append(f"      actual:   {a!r}")
            break
    return "\n".join(lines)


def run_case(platform, case, blocks):
    if "each input" not in case["sections"]:
        return run_one(platform, case, blocks)
    for line in case["sections"]["each input"]:
        sections = dict(case["sections"], input=[line])
        outcome, detail = run_one(platform, dict(case, sections=sections), blocks)
        if outcome != "pass":
            return outcome, f"  typing {line!r}:\n{detail}"
    return "pass", ""


def run_one(platform, case, blocks):
    sections = case["sections"]
    conditions = case["when"]
    if set(conditions) & NEEDS_ROOT and os.geteuid() != 0:
        return "skip", "needs root"
    if "list is unreadable" in conditions and not platform.terminal:
        return "skip", "Wine cannot run as another user"
    list_crlf = None if "list has LF line breaks" not in conditions else False
    with tempfile.TemporaryDirectory(prefix="quillbee-case-") as folder:
        listfile = os.path.join(folder, "word.list")
        start = None
        if "word.list" in sections:
            start = platform.bytes_of(sections["word.list"], crlf=list_crlf)
            pathlib.Path(listfile).write_bytes(start)
        typed = platform.bytes_of(sections.get("input", []))
        for cond in conditions:
            if cond.startswith("typed word of "):
                length = int(cond[len("typed word of "):].split()[0])
                typed = typed.replace(b"<long word>", b"x" * length)
        preexec, undo = arrange(conditions, folder, listfile)
        try:
            result = subprocess.run(platform.command, cwd=folder, input=typed,
                                    capture_output=True, timeout=TIMEOUT_SECONDS,
                                    preexec_fn=preexec, env=platform.env)
        except subprocess.TimeoutExpired:
            return "fail", f"  no exit within {TIMEOUT_SECONDS}s (a hang)"
        finally:
            for command in undo:
                subprocess.run(command, check=True)
            os.chmod(folder, 0o700)
        problems = []
        if result.returncode != 0:
            problems.append(f"  exit status {result.returncode}, stderr: {result.stderr!r}")
        expected_screen = platform.bytes_of(sections["screen"], blocks)
        if result.stdout != expected_screen:
            problems.append(show_difference("screen", expected_screen, result.stdout))
        if "word.list after" in sections:
            expected_file = platform.bytes_of(sections["word.list after"])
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


def run_all(args, run_case):
    """Runs every case in a folder of .t files, as the case runners share it:
    args are [--windows] BINARY CASES_DIR [--only NAME], and run_case(platform,
    case, blocks) returns ("pass" | "fail" | "skip", detail). Returns the exit
    status: failing when a case failed or none passed."""
    windows = args[0] == "--windows"
    if windows:
        args = args[1:]
    binary = os.path.abspath(args[0])
    cases_dir = pathlib.Path(args[1])
    only = args[3] if len(args) > 3 and args[2] == "--only" else None
    platform = windows_platform(binary) if windows else linux_platform(binary)
    blocks_file = cases_dir.parent / "blocks.t"
    blocks = dialogue_format.load_blocks(blocks_file) if blocks_file.exists() else {}
    counts = {"pass": 0, "fail": 0, "skip": 0}
    for path in sorted(cases_dir.glob("*.t")):
        for case in dialogue_format.parse(path):
            if only and case["name"] != only:
                continue
            outcome, detail = run_case(platform, case, blocks)
            counts[outcome] += 1
            if outcome != "pass":
                print(f"{outcome.upper()}: {path.name}: {case['name']}")
                if detail:
                    print(detail)
    print(f"{counts['pass']} passed, {counts['fail']} failed, {counts['skip']} skipped")
    return 1 if counts["fail"] or not counts["pass"] else 0


if __name__ == "__main__":
    sys.exit(run_all(sys.argv[1:], run_case))
