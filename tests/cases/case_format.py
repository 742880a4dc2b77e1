"""Reads the case files of every suite under tests/cases, and gives the bytes
their texts stand for.

A case file holds cases; each starts with a line "== name" and has sections,
each starting with a line "-- section". Lines starting with "#" before the
first case are comments. Every suite uses the same sections:

  -- file NAME           a file the case's folder starts with (word.list,
                         word.history, a file to import...); no section: none
  -- when: CONDITION     a fault arranged before the run (see run_cases.py)
  -- env                 lines NAME=VALUE added to the environment; the time
                         review and stats take for now, QUILLBEE_NOW, is never
                         inherited, and their time zone, TZ, is UTC unless set
  -- run                 one step per line, in order: "quillbee ARGS" (split
                         as a shell would), optionally "> FILE" to keep its
                         standard output in FILE ("> /dev/full": a full disk
                         takes it); "mv FROM TO"; "mkdir NAME". Every run but
                         the last must exit 0 and write nothing on standard
                         error. No section: "quillbee" alone, the menu dialogue
  -- input               what the user types, given to every run (no section:
                         nothing)
  -- stdout              every byte the last run writes on standard output
                         (no section: nothing)
  -- stderr              the same for standard error
  -- status              the last run's exit status (no section: 0)
  -- file NAME after     the file expected afterwards
  -- file NAME appended  what the file gains: it must end as it began with
                         these bytes after them
  -- each SECTION        the case runs once per line, with SECTION just that
                         line ("each input", "each run", "each stderr"...);
                         several each-sections go line by line together

word.list, word.history and word.settings, and every file with an after or
appended section, are compared when the case ends: with neither section, a
file must be as it was when the first run began (or still absent, or still a
folder). The folder must hold nothing else but the case's starting files and
what its steps make ("> FILE", "mv", "mkdir"): no temporary file left behind.

A text is the program's own text on the system under test: UTF-8 with LF line
breaks on Linux, GBK with CR LF on Windows. After a section's name "utf-8" or
"gbk" fixes the encoding on every system, and "lf" or "crlf" the line breaks:
"-- file words.csv utf-8 lf" is the same bytes everywhere.

A text is taken line by line. A line ending in " (no-eol)" has no line break
after it, and a line "<blank>" is an empty line where a plain one would be
taken for the gap between cases. A line "@name" stands for the lines of the
block of that name in blocks.t, and a line "<records A-B>" for the word list
records "wA 词A" to "wB 词B", one a line. <title> and <clear> stand for the
terminal's title and clear-screen sequences (a Windows console leaves them out
of redirected output); <cr>, <tab>, <bom> and <ctrl-z> for a carriage return,
a tab, a UTF-8 byte order mark and the byte 0x1A; <xHH> for the byte of
hexadecimal value HH; <N×TEXT> for TEXT written N times. In a run step <xHH>
(below 0x80), <tab> and <ctrl-z> stand for those characters in an argument.
"""

import pathlib
import re
import shlex

NO_EOL = " (no-eol)"
TERMINAL_ESCAPES = {
    "<title>": "\x1b]0;Quillbee    版本：0.0.1\x07".encode(),
    "<clear>": b"\x1b[H\x1b[2J\x1b[3J",
}
BYTE_ESCAPES = {"<cr>": b"\r", "<tab>": b"\t", "<bom>": b"\xef\xbb\xbf", "<ctrl-z>": b"\x1a"}
ESCAPE_PATTERN = re.compile("(" + "|".join(map(re.escape, [*TERMINAL_ESCAPES, *BYTE_ESCAPES])) + ")")
RECORDS = re.compile(r"<records (\d+)-(\d+)>(.*)")
BYTE = re.compile(rb"<x([0-9a-f]{2})>")
CHARACTER = re.compile(r"<x([0-7][0-9a-f])>|<tab>|<ctrl-z>")
REPEAT = re.compile(r"<(\d+)×([^>]*)>")
ENCODINGS = ("utf-8", "gbk")
LINE_BREAKS = ("lf", "crlf")
BLOCKS_FILE = pathlib.Path(__file__).resolve().parent / "blocks.t"


def parse(path):
    """The cases of a file: dicts of name, file, conditions ("when") and
    sections, each section a dict of its name's words ("words") and its lines."""
    cases = []
    case = None
    section = None
    for raw in pathlib.Path(path).read_text(encoding="utf-8").split("\n"):
        if raw.startswith("== "):
            case = {"name": raw[3:].strip(), "sections": {}, "when": [], "file": str(path)}
            cases.append(case)
            section = None
        elif raw.startswith("-- when: ") and case is not None:
            case["when"].append(raw[len("-- when: "):].strip())
            section = None
        elif raw.startswith("-- ") and case is not None:
            section = raw[3:].strip()
            if section in case["sections"]:
                raise ValueError(f"{path}: {case['name']}: section {section!r} twice")
            case["sections"][section] = []
        elif section is not None:
            case["sections"][section].append(raw)
        elif raw.strip() and not raw.startswith("#"):
            raise ValueError(f"{path}: text outside a section: {raw!r}")
    for case in cases:
        for name, lines in case["sections"].items():
            # The blank line that separates one case from the next is not text.
            while lines and lines[-1] == "":
                lines.pop()
            case["sections"][name] = ["" if line == "<blank>" else line for line in lines]
    return cases


def split_options(name):
    """A section name's words before its encoding and line-break options, and
    the options: ("file words.csv", {"utf-8", "lf"})."""
    words = name.split()
    options = set()
    while words and words[-1] in ENCODINGS + LINE_BREAKS:
        options.add(words.pop())
    return " ".join(words), options


def load_blocks(path=BLOCKS_FILE):
    return {case["name"]: case["sections"]["lines"] for case in parse(path)}


def _expand(lines, blocks):
    out = []
    for line in lines:
        records = RECORDS.fullmatch(line)
        if line.startswith("@"):
            out.extend(blocks[line[1:]])
        elif records:
            first, last, suffix = int(records[1]), int(records[2]), records[3]
            out.extend(f"w{i} 词{i}" for i in range(first, last + 1))
            out[-1] += suffix
        else:
            out.append(line)
    return out


def _join(lines):
    text = ""
    for line in lines:
        line = REPEAT.sub(lambda match: match[2] * int(match[1]), line)
        if line.endswith(NO_EOL):
            text += line[: -len(NO_EOL)]
        else:
            text += line + "\n"
    return text


def text_of(lines, blocks, encoding="utf-8", crlf=False, terminal=True):
    """The bytes a text stands for, in encoding, with CR LF line breaks when
    crlf, and without the terminal's sequences unless terminal."""
    text = _join(_expand(lines, blocks))
    if crlf:
        text = text.replace("\n", "\r\n")
    out = b""
    for piece in ESCAPE_PATTERN.split(text):
        if piece in TERMINAL_ESCAPES:
            out += TERMINAL_ESCAPES[piece] if terminal else b""
        elif piece in BYTE_ESCAPES:
            out += BYTE_ESCAPES[piece]
        else:
            # A character the encoding lacks (IPA in GBK) is "?", as the
            # program writes it.
            out += piece.encode(encoding, errors="replace")
    return BYTE.sub(lambda match: bytes([int(match[1], 16)]), out)


def step_words(step):
    """The words of a run step, its escapes made characters."""
    def character(match):
        if match[1]:
            return chr(int(match[1], 16))
        return BYTE_ESCAPES[match[0]].decode()
    return [CHARACTER.sub(character, word) for word in shlex.split(step)]
