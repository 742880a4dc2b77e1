#!/usr/bin/env python3
"""Runs case files against the built program: the dialogue, review and
command-line suites alike (case_format.py describes the files).

Each case runs the binary in a fresh empty folder holding only the case's
starting files, feeds the typed input on a pipe and compares every byte of
standard output, standard error, the exit status and the files left behind.

usage: run_cases.py [--windows | --accept] BINARY CASES_DIR_OR_FILE... [--only NAME]
                    [--waiting skip|only]

With --windows, BINARY is quillbee.exe and runs under Wine; the program's own
texts are then GBK with CR LF line breaks.

With --waiting skip, the runs of cases with a condition that makes the
program wait on the clock (a hanging engine: a second for each word) are left
out; with --waiting only, only those run. The edit-test loop runs the first.

With --accept, what a failing case's run gave (its output, status, spoken
words and files) is written into its case file in place of what the case
expected (accept.py), for a deliberate change of text: review the diff. Not
with --windows, whose texts differ from the UTF-8 the cases hold.

Conditions a case can ask for with "-- when:":
  folder refuses new files   the folder is made immutable (chattr +i; needs root)
  NAME is immutable          the file can be read but not changed (chattr +i;
                             needs root, as in CI)
  NAME is unreadable         the file has mode 000 (as root, the program runs
                             as nobody; not under Wine)
  NAME is read-only          the file can be read but not written (chattr +i
                             as root, else no write permission)
  NAME is a folder           NAME is an empty folder
  the list is UTF-8          the case holds what only a UTF-8 list can (not
                             under Wine, where the list is GBK)
  a locked list is renamed over   word.list, open and locked, can be replaced
                             by a rename (not under Wine, which refuses to
                             rename over an open file)
  file size limit N          writes past N bytes fail (RLIMIT_FSIZE, SIGXFSZ
                             ignored)
  espeak-ng speaks           the stand-in espeak-ng of tests/speech/bin is first
                             on PATH (not under Wine, where SAPI speaks)
  espeak-ng fails            the same, exiting with an error after each word
  espeak-ng hangs            the same, sleeping a minute after each word
  espeak-ng has no English voice   the same, listing only a German voice
  espeak-ng plays no sound   the same, ending well after writing the sound
                             system's errors, as with no sound card
  no espeak-ng               PATH leads to no espeak-ng (not under Wine)
A case naming several espeak-ng conditions runs once with each. With any of
them, the section "-- spoken" lists the words the stand-in was asked to say,
in order (no section: none), each of which must have come as the one argument
after "-v en-us -s 150 -b 1 --".
"""

import atexit
import concurrent.futures
import dataclasses
import os
import pathlib
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import accept  # noqa: E402
import case_format  # noqa: E402

TIMEOUT_SECONDS = 60
# Files every case compares, whether or not it names them.
ALWAYS_COMPARED = ("word.list", "word.history", "word.settings")
FOLDER = "a folder"
# The program's environment is the runner's, but for what a case sets itself.
CASE_VARIABLES = ("QUILLBEE_NOW", "TZ", "QUILLBEE_DICTIONARY")
# What a case gets unless it sets it: the learner's day turns at 04:00 local
# time, so every case's day is the same wherever the runner is.
CASE_DEFAULTS = {"TZ": "UTC"}
# Sections besides "file ..."; a misspelt one would assert nothing.
SECTIONS = ("env", "run", "input", "stdout", "stderr", "status", "spoken")
# The small dictionary made from a few ECDICT rows (tests/dictionary): every
# case finds it beside the program, as an installed program finds its own.
FIXTURE_DICTIONARY = (pathlib.Path(__file__).resolve().parent.parent / "dictionary"
                      / "fixture-dictionary.txt")
DICTIONARY_NAME = "quillbee-dictionary.txt"
# Review cases show no phonetics unless they ask for the dictionary
# ("QUILLBEE_DICTIONARY=" in their env: the one beside the program).
SUITE_DEFAULTS = {"review": {"QUILLBEE_DICTIONARY": "no-dictionary.txt"}}
FAKE_ESPEAK = pathlib.Path(__file__).resolve().parent.parent / "speech" / "bin"
ESPEAK_ARGUMENTS = ["-v", "en-us", "-s", "150", "-b", "1", "--"]
# What FAKE_SPEECH is for each stand-in; "no espeak-ng" has none.
FAKE_ESPEAK_MODES = {"espeak-ng speaks": "", "espeak-ng fails": "fail", "espeak-ng hangs": "sleep",
                     "espeak-ng has no English voice": "no-voice", "espeak-ng plays no sound": "no-sound"}

# Conditions under which the program waits on the clock, not the processor.
WAITING = {"espeak-ng hangs"}


@dataclass
class Platform:
    command: list
    encoding: str = "utf-8"
    crlf: bool = False
    terminal: bool = True
    env: dict = field(default_factory=lambda: dict(os.environ))
    blocks: dict = field(default_factory=case_format.load_blocks)
    suite: str = ""

    def bytes_of(self, lines, options=()):
        """The bytes of a text; options as after a section's name."""
        encoding = next((o for o in options if o in case_format.ENCODINGS), self.encoding)
        crlf = "crlf" in options or (self.crlf and "lf" not in options)
        return case_format.text_of(lines, self.blocks, encoding, crlf, self.terminal)


def linux_platform(binary):
    # A copy where any user may run it: the build folder may sit in a home only
    # its owner can enter, and some cases run the program as nobody.
    folder = tempfile.mkdtemp(prefix="quillbee-bin-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    os.chmod(folder, 0o755)
    copy = os.path.join(folder, os.path.basename(binary))
    shutil.copy2(binary, copy)
    shutil.copy2(FIXTURE_DICTIONARY, os.path.join(folder, DICTIONARY_NAME))
    return Platform([copy])


def windows_platform(exe):
    # Beside the .exe, in a folder with Chinese characters in its name.
    folder = tempfile.mkdtemp(prefix="quillbee-exe-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    os.mkdir(os.path.join(folder, "词典"))
    shutil.copy2(exe, os.path.join(folder, "词典", os.path.basename(exe)))
    exe = os.path.join(folder, "词典", os.path.basename(exe))
    shutil.copy2(FIXTURE_DICTIONARY, os.path.join(os.path.dirname(exe), DICTIONARY_NAME))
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


@dataclass
class Run:
    """One run of a case, everything in bytes: what the folder starts with,
    what is done, and what must come back."""
    label: str
    files: dict  # name -> starting bytes
    conditions: list
    env: dict  # variables set, on top of the runner's less CASE_VARIABLES
    steps: list  # lists of words
    stdin: bytes
    stdout: bytes
    stderr: bytes
    status: int
    spoken: list  # the words the stand-in espeak-ng must have been asked to say
    after: dict  # name -> ("after" | "appended" | "as before", bytes or None)


@dataclass
class Actual:
    """What a run gave, for --accept."""
    stdout: bytes
    stderr: bytes
    status: int
    spoken: list  # None without the stand-in espeak-ng
    started: dict  # name -> the file's state when the first run began
    expected: dict  # name -> the state the case expected it in
    files: dict  # name -> its state at the end
    leftovers: list


def variants(case):
    """(label, sections) for each run an each-section asks for."""
    sections = case["sections"]
    each = {name[len("each "):]: lines for name, lines in sections.items()
            if name.startswith("each ")}
    if not each:
        return [("", sections)]
    counts = {len(lines) for lines in each.values()}
    if len(counts) != 1:
        raise ValueError(f"{case['file']}: {case['name']}: each-sections of different lengths")
    out = []
    for i in range(counts.pop()):
        chosen = {name: lines for name, lines in sections.items()
                  if not name.startswith("each ")}
        for name, lines in each.items():
            chosen[name] = [lines[i]]
        label = ", ".join(f"{name} {lines[i]!r}" for name, lines in each.items())
        out.append((label, chosen))
    return out


def plan(platform, case):
    """The runs a case stands for."""
    runs = []
    for label, sections in variants(case):
        files = {}
        after = {name: ("as before", None) for name in ALWAYS_COMPARED}
        for name, lines in sections.items():
            name, options = case_format.split_options(name)
            words = name.split(" ")
            if words[0] != "file":
                if name not in SECTIONS:
                    raise ValueError(f"{case['file']}: {case['name']}: unknown section {name!r}")
                continue
            data = platform.bytes_of(lines, options)
            if len(words) == 2:
                files[words[1]] = data
            elif len(words) == 3 and words[2] in ("after", "appended"):
                after[words[1]] = (words[2], data)
            else:
                raise ValueError(f"{case['file']}: {case['name']}: unknown section {name!r}")
        env = dict(line.partition("=")[::2] for line in sections.get("env", []))
        runs.append(Run(
            label=label, files=files, conditions=case["when"], env=env,
            steps=[case_format.step_words(step) for step in sections.get("run", ["quillbee"])],
            stdin=platform.bytes_of(*text_section(sections, "input")),
            stdout=platform.bytes_of(*text_section(sections, "stdout")),
            stderr=platform.bytes_of(*text_section(sections, "stderr")),
            status=int(sections["status"][0]) if "status" in sections else 0,
            spoken=sections.get("spoken", []),
            after=after))
    return runs


def text_section(sections, wanted):
    """The lines and options of the text section named wanted, if any."""
    for name, lines in sections.items():
        name, options = case_format.split_options(name)
        if name == wanted:
            return lines, options
    return [], set()


class SkipCase(Exception):
    """A case this machine cannot run; the message says why."""


def arrange(platform, conditions, folder, undo):
    """Applies the conditions, putting the commands that undo them in undo;
    returns what sets up the program's process, if anything must."""
    limits = []
    run_as_nobody = False
    for cond in conditions:
        target = os.path.join(folder, cond.split(" ")[0])
        if cond == "folder refuses new files" or cond.endswith(" is immutable"):
            if os.geteuid() != 0:
                raise SkipCase("needs root")
            path = folder if cond.startswith("folder ") else target
            subprocess.run(["chattr", "+i", path], check=True)
            undo.append(["chattr", "-i", path])
        elif cond.endswith(" is read-only"):
            if os.geteuid() == 0:
                subprocess.run(["chattr", "+i", target], check=True)
                undo.append(["chattr", "-i", target])
            else:
                os.chmod(target, 0o444)
        elif cond.endswith(" is unreadable"):
            if not platform.terminal:
                raise SkipCase("Wine cannot run as another user")
            os.chmod(target, 0)
            os.chmod(folder, 0o777)
            run_as_nobody = os.geteuid() == 0
        elif cond.endswith(" is a folder"):
            pass  # made with the starting files
        elif cond == "the list is UTF-8":
            if not platform.terminal:
                raise SkipCase("the list is GBK on Windows")
        elif cond == "a locked list is renamed over":
            if not platform.terminal:
                raise SkipCase("Wine renames over no open file")
        elif cond.startswith("file size limit "):
            limits.append(int(cond[len("file size limit "):]))
        elif cond in FAKE_ESPEAK_MODES or cond == "no espeak-ng":
            pass  # set in the environment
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

    # Without it, the program starts the fast way (no fork of the runner).
    return preexec if limits or run_as_nobody else None


def file_state(path):
    if os.path.isdir(path):
        return FOLDER
    if not os.path.exists(path):
        return None
    if not os.access(path, os.R_OK):
        os.chmod(path, 0o600)
    return pathlib.Path(path).read_bytes()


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


def run_steps(platform, run, folder, env, before):
    """Runs every step; returns the last run's result, or a problem text.
    before() is called as the first run is about to start."""
    started = False
    preexec = None
    for index, words in enumerate(run.steps):
        if words[0] == "mv":
            os.replace(os.path.join(folder, words[1]), os.path.join(folder, words[2]))
            continue
        if words[0] == "mkdir":
            os.mkdir(os.path.join(folder, words[1]))
            continue
        if words[0] != "quillbee":
            raise ValueError(f"unknown step {words!r}")
        if not started:
            preexec = before()
            started = True
        output_file = None
        if len(words) >= 2 and words[-2] == ">":
            output_file = words[-1]
            words = words[:-2]
        full = output_file == "/dev/full"
        try:
            with open("/dev/full" if full else os.devnull, "wb") as sink:
                result = subprocess.run(
                    platform.command + words[1:], cwd=folder, input=run.stdin,
                    stdout=sink if full else subprocess.PIPE, stderr=subprocess.PIPE,
                    timeout=TIMEOUT_SECONDS, preexec_fn=preexec, env=env)
        except subprocess.TimeoutExpired:
            return None, f"  {' '.join(words)!r}: no exit within {TIMEOUT_SECONDS}s (a hang)"
        if full:
            result.stdout = b""
        elif output_file:
            pathlib.Path(folder, output_file).write_bytes(result.stdout)
        if index != len(run.steps) - 1 and (result.returncode != 0 or result.stderr):
            return None, (f"  {' '.join(words)!r}: exit status {result.returncode}, "
                          f"stderr {result.stderr!r}")
        last = result
    return last, None


def speech_engine(run):
    """The espeak-ng condition of a run, if any."""
    engines = [cond for cond in run.conditions
               if cond in FAKE_ESPEAK_MODES or cond == "no espeak-ng"]
    return engines[0] if engines else None


def spoken_words(log):
    """What the stand-in espeak-ng was asked to say, in order; a run given
    other arguments shows as all of them."""
    pids = pathlib.Path(log, "pids")
    words = []
    for pid in pids.read_text().split() if pids.exists() else []:
        arguments = pathlib.Path(log, f"{pid}.args").read_bytes().split(b"\0")[:-1]
        arguments = [argument.decode() for argument in arguments]
        words.append(arguments[-1] if arguments[:-1] == ESPEAK_ARGUMENTS else " ".join(arguments))
    return words


def run_one(platform, run):
    """("pass" | "fail" | "skip", detail, what the run gave: an Actual, or None
    when it did not get as far as its last step)."""
    engine = speech_engine(run)
    if engine and not platform.terminal:
        return "skip", "espeak-ng is the engine on Linux; Windows speaks through SAPI", None
    with tempfile.TemporaryDirectory(prefix="quillbee-case-") as folder, \
            tempfile.TemporaryDirectory(prefix="quillbee-spoken-") as log:
        for name, data in run.files.items():
            pathlib.Path(folder, name).write_bytes(data)
        for cond in run.conditions:
            if cond.endswith(" is a folder"):
                os.mkdir(os.path.join(folder, cond[:-len(" is a folder")]))
        env = {k: v for k, v in platform.env.items() if k not in CASE_VARIABLES}
        env.update(CASE_DEFAULTS)
        env.update(SUITE_DEFAULTS.get(platform.suite, {}))
        env.update(run.env)
        if engine:
            # Only absolute folders are searched; the log folder holds no engine.
            env["PATH"] = log
            if engine in FAKE_ESPEAK_MODES:
                env.update(PATH=f"{FAKE_ESPEAK}:{os.environ['PATH']}", FAKE_SPEECH_LOG=log,
                           FAKE_SPEECH=FAKE_ESPEAK_MODES[engine])
        started = {}
        undo = []

        def before():
            for name in run.after:
                started[name] = file_state(os.path.join(folder, name))
            return arrange(platform, run.conditions, folder, undo)

        try:
            result, problem = run_steps(platform, run, folder, env, before)
        except SkipCase as reason:
            return "skip", str(reason), None
        finally:
            for command in undo:
                subprocess.run(command, check=True)
            os.chmod(folder, 0o700)
        if problem:
            return "fail", problem, None

        actual = Actual(stdout=result.stdout, stderr=result.stderr, status=result.returncode,
                        spoken=spoken_words(log) if engine else None, started=started,
                        expected={}, files={}, leftovers=[])
        problems = []
        if result.returncode != run.status:
            problems.append(f"  exit status {result.returncode}, expected {run.status}")
        if engine and spoken_words(log) != run.spoken:
            problems.append(f"  spoken: expected {run.spoken}, got {spoken_words(log)}")
        for stream, expected, got in (("stdout", run.stdout, result.stdout),
                                      ("stderr", run.stderr, result.stderr)):
            if got != expected:
                problems.append(show_difference(stream, expected, got, platform.encoding))
        for name, (kind, data) in sorted(run.after.items()):
            expected = started[name]
            if kind == "after":
                expected = data
            elif kind == "appended":
                expected = (expected or b"") + data
            found = file_state(os.path.join(folder, name))
            actual.expected[name], actual.files[name] = expected, found
            if found == expected:
                continue
            if isinstance(expected, bytes) and isinstance(found, bytes):
                problems.append(show_difference(name, expected, found, platform.encoding))
            else:
                problems.append(f"  {name}: expected {expected!r}, found {found!r}")
        actual.leftovers = sorted(set(os.listdir(folder)) - expected_names(run))
        if actual.leftovers:
            problems.append(f"  files left behind: {actual.leftovers}")
        return ("fail", "\n".join(problems), actual) if problems else ("pass", "", actual)


def expected_names(run):
    """The names a case's folder may hold when it ends: its files, those it
    expects, and those its steps make."""
    names = set(run.files) | set(run.after)
    names |= {cond[:-len(" is a folder")] for cond in run.conditions
              if cond.endswith(" is a folder")}
    for words in run.steps:
        if words[0] in ("mv", "mkdir"):
            names.add(words[-1])
        elif len(words) >= 2 and words[-2] == ">":
            names.add(words[-1])
    return names


def run_case(platform, case):
    """("pass" | "fail" | "skip", detail, the failing Run, what it gave), the
    last two None unless a case of one run fails in that run's output."""
    engines = [cond for cond in case["when"] if cond in FAKE_ESPEAK_MODES]
    if len(engines) > 1:
        others = [cond for cond in case["when"] if cond not in engines]
        for engine in engines:
            outcome, detail, _, _ = run_case(platform, dict(case, when=others + [engine]))
            if outcome != "pass":
                return outcome, f"  with {engine}:\n{detail}", None, None
        return "pass", "", None, None
    for run in plan(platform, case):
        outcome, detail, actual = run_one(platform, run)
        if outcome != "pass":
            if run.label:
                return outcome, f"  with {run.label}:\n{detail}", None, None
            return outcome, detail, run, actual
    return "pass", "", None, None


def accept_case(platform, path, case, run, actual):
    """Writes what a failing case gave into its file and runs it again: a
    line that says what became of it."""
    if actual is None:
        return "  not accepted: a case of several runs, or one that stopped before its last step"
    try:
        accept.accept(platform, path, case, run, actual)
    except accept.CannotAccept as reason:
        return f"  not accepted: {reason}"
    again = next(c for c in case_format.parse(path) if c["name"] == case["name"])
    if run_case(platform, again)[0] != "pass":
        return "  accepted, but it still fails: its output changes from run to run"
    return "  accepted: review the change to the case file"


def as_waiting_asks(case, waiting):
    """The case with the engine conditions --waiting keeps (None: no run is
    left); a case naming several engines runs once with each."""
    if waiting is None:
        return case
    engines = [cond for cond in case["when"] if cond in FAKE_ESPEAK_MODES]
    kept = [cond for cond in engines if (cond in WAITING) == (waiting == "only")]
    if not kept and (engines or waiting == "only"):
        return None
    return dict(case, when=[cond for cond in case["when"] if cond not in engines] + kept)


def case_files(paths):
    for path in map(pathlib.Path, paths):
        yield from sorted(path.glob("*.t")) if path.is_dir() else [path]


def run_cases(cases, jobs):
    """The (outcome, detail, run, actual) of each (platform, case), in order.
    The cases run jobs at a time in worker processes (each single-threaded, as
    starting the program with a preexec_fn must be), those waiting on a hanging
    engine (a second a word) first; what a run gave (for --accept) stays in
    the worker."""
    if jobs <= 1:
        return [run_case_once_or_twice(*item) for item in cases]
    order = sorted(range(len(cases)), key=lambda i: "espeak-ng hangs" not in cases[i][1]["when"])
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as workers:
        futures = {i: workers.submit(outcome_of_case, *cases[i]) for i in order}
        return [futures[i].result() + (None, None) for i in range(len(cases))]


def run_case_once_or_twice(platform, case):
    outcome, detail, run, actual = run_case(platform, case)
    if outcome == "fail" and not platform.terminal:
        # Wine on a loaded machine has been seen to lose a process's
        # standard error now and then (2 cases in about 900 runs):
        # under Wine a case must fail twice to count as failed.
        outcome, detail, run, actual = run_case(platform, case)
    return outcome, detail, run, actual


def outcome_of_case(platform, case):
    return run_case_once_or_twice(platform, case)[:2]


def main(args):
    """Runs every case named; the exit status fails when a case failed or
    none passed."""
    windows = args[0] == "--windows"
    if windows:
        args = args[1:]
    accepting = args[0] == "--accept"
    if accepting:
        args = args[1:]
    if windows and accepting or args[0] in ("--windows", "--accept"):
        print("--accept writes the UTF-8 texts of Linux runs; give it without --windows",
              file=sys.stderr)
        return 2
    only = None
    if "--only" in args:
        at = args.index("--only")
        only = args[at + 1]
        args = args[:at] + args[at + 2:]
    waiting = None
    if "--waiting" in args:
        at = args.index("--waiting")
        waiting = args[at + 1] if at + 1 < len(args) else ""
        args = args[:at] + args[at + 2:]
        if waiting not in ("skip", "only"):
            print("--waiting takes skip or only", file=sys.stderr)
            return 2
    binary = os.path.abspath(args[0])
    platform = windows_platform(binary) if windows else linux_platform(binary)
    counts = {"pass": 0, "fail": 0, "skip": 0}
    cases = []
    for path in case_files(args[1:]):
        suite = dataclasses.replace(platform, suite=path.resolve().parent.name)
        for case in case_format.parse(path):
            case = as_waiting_asks(case, waiting)
            if case is not None and (not only or case["name"] == only):
                cases.append((suite, case))
    # A case under Wine spends most of its time waiting on the Wine server, so
    # twice as many run side by side as there are cores (each with its own
    # folder; the server and prefix are shared, as by programs on Windows).
    # Accepting rewrites case files, one case at a time.
    cores = len(os.sched_getaffinity(0))
    jobs = 1 if accepting else 2 * cores if windows else cores
    for (suite, case), (outcome, detail, run, actual) in zip(cases, run_cases(cases, jobs)):
        counts[outcome] += 1
        path = pathlib.Path(case["file"])
        if outcome != "pass":
            print(f"{outcome.upper()}: {path.name}: {case['name']}")
            if detail:
                print(detail)
        if outcome == "fail" and accepting:
            print(accept_case(suite, path, case, run, actual))
    print(f"{counts['pass']} passed, {counts['fail']} failed, {counts['skip']} skipped")
    return 1 if counts["fail"] or not counts["pass"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
