"""Reads the dialogue case files.

A case file holds cases; each starts with a line "== name" and has sections,
each starting with a line "-- section":

  -- word.list        the word list the case starts with (no section: no file)
  -- when: condition  a fault arranged before the run (see run_cases.py)
  -- input            what the user types
  -- each input       instead of input: one line per run, each run typing just
                      that line and expecting the same screen and word list
  -- screen           every byte the program writes
  -- word.list after  the word list expected afterwards (no section: the file
                      must be as it started, or still absent)

Section text is taken line by line. A line ending in " (no-eol)" has no line
break after it, and a line "<blank>" is an empty line where a plain one would
be taken for the gap between cases. <title> and <clear> stand for the
terminal's title and clear-screen sequences; <cr>, <tab>, <bom>, <ctrl-z>,
<esc> and <xff> for a carriage return, a tab, a UTF-8 byte order mark and the
bytes 0x1A, 0x1B and 0xFF (valid in neither UTF-8 nor GBK). In the screen a line
"@name" stands for the lines of the block of that name in blocks.t. Lines
starting with "#" before the first case are comments.
"""

import pathlib
import re

NO_EOL = " (no-eol)"
TERMINAL_ESCAPES = {
    "<title>": "\x1b]0;Quillbee    版本：0.0.1\x07".encode(),
    "<clear>": b"\x1b[H\x1b[2J\x1b[3J",
}
BYTE_ESCAPES = {"<cr>": b"\r", "<tab>": b"\t", "<bom>": b"\xef\xbb\xbf", "<ctrl-z>": b"\x1a",
                "<esc>": b"\x1b", "<xff>": b"\xff"}
ESCAPE_PATTERN = re.compile("(" + "|".join(map(re.escape, [*TERMINAL_ESCAPES, *BYTE_ESCAPES])) + ")")


def _join(lines):
    text = ""
    for line in lines:
        if line.endswith(NO_EOL):
            text += line[: -len(NO_EOL)]
        else:
            text += line + "\n"
    return text


def parse(path):
    """Returns a list of cases: dicts of name, sections (text) and conditions."""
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


def expand(lines, blocks):
    out = []
    for line in lines:
        if line.startswith("@"):
            out.extend(blocks[line[1:]])
        else:
            out.append(line)
    return out


def load_blocks(path):
    return {case["name"]: case["sections"]["lines"] for case in parse(path)}


def text_of(lines, blocks=None, encoding="utf-8", crlf=False, terminal=True):
    """The bytes a section stands for. The Windows build is checked with
    encoding "gbk", line breaks as CR LF, and no terminal sequences, which a
    Windows console does not put in redirected output."""
    text = _join(expand(lines, blocks) if blocks else lines)
    if crlf:
        text = text.replace("\n", "\r\n")
    out = b""
    for piece in ESCAPE_PATTERN.split(text):
        if piece in TERMINAL_ESCAPES:
            out += TERMINAL_ESCAPES[piece] if terminal else b""
        elif piece in BYTE_ESCAPES:
            out += BYTE_ESCAPES[piece]
        else:
            out += piece.encode(encoding)
    return out
