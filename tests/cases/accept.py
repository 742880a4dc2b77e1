"""Writes what a failing case's run gave back into its case file (run_cases.py
--accept), so that a deliberate change of text is one command and a diff to
review.

Only the sections that differ change, and of those only the lines that
differ: lines before and after a change that still hold (an "@block", a
"<records A-B>", a line with <title>) stay as they are, and so does every
other byte of the file. A file the case did not expect to change gets a
"-- file NAME after" section at the end of the case, in the encoding of the
case's starting file of that name, or else as the system's own text: a file
the program writes in UTF-8 everywhere (word.history) wants "utf-8" added.
"""

import difflib
import pathlib
import re

import case_format

# What a line of text must not look like, lest it be read as something else;
# its first character is then written as an escape.
LOOKS_SPECIAL = re.compile(r"(== |-- |@)")
# A "<" that could start an escape is written as one itself.
MAY_ESCAPE = re.compile(r"<(?=[a-z]|\d)")
CHARACTER_ESCAPES = {"\t": "<tab>", "\r": "<cr>", "\x1a": "<ctrl-z>"}
TERMINAL_NAMES = {sequence.decode(): name for name, sequence in case_format.TERMINAL_ESCAPES.items()}
TERMINAL_SEQUENCE = re.compile("(" + "|".join(map(re.escape, TERMINAL_NAMES)) + ")")


class CannotAccept(Exception):
    """A run whose output no edit of the case file can stand for."""


def _line_of(text, terminal):
    """One line's characters as a case writes them."""
    out = []
    for piece_index, piece in enumerate(TERMINAL_SEQUENCE.split(text) if terminal else [text]):
        if piece_index % 2 == 1:
            out.append(TERMINAL_NAMES[piece])
            continue
        piece = MAY_ESCAPE.sub("<x3c>", piece)
        for char in piece:
            if char in CHARACTER_ESCAPES:
                out.append(CHARACTER_ESCAPES[char])
            elif "\udc80" <= char <= "\udcff":  # a byte that is no character
                out.append(f"<x{ord(char) - 0xdc00:02x}>")
            elif char == "\ufeff":
                out.append("<bom>")
            elif ord(char) < 0x20 or char == "\x7f":
                out.append(f"<x{ord(char):02x}>")
            else:
                out.append(char)
    line = "".join(out)
    if LOOKS_SPECIAL.match(line):
        line = f"<x{ord(line[0]):02x}>" + line[1:]
    if line.endswith(case_format.NO_EOL):
        line = line[: -len(case_format.NO_EOL)] + "<x20>" + case_format.NO_EOL[1:]
    return line if line else "<blank>"


def render(data, encoding, crlf, terminal):
    """Lines of a section that stand for data."""
    breaks = b"\r\n" if crlf else b"\n"
    pieces = data.split(breaks)
    lines = []
    for index, piece in enumerate(pieces):
        last = index == len(pieces) - 1
        if last and not piece:
            break
        line = _line_of(piece.decode(encoding, errors="surrogateescape"), terminal)
        lines.append(line + case_format.NO_EOL if last else line)
    return lines


def _parsed(lines):
    """A section's lines as the parser takes them."""
    lines = list(lines)
    while lines and lines[-1] == "":
        lines.pop()
    return ["" if line == "<blank>" else line for line in lines]


def _lines(data):
    """data in lines, each with its line break."""
    pieces = data.split(b"\n")
    return [piece + b"\n" for piece in pieces[:-1]] + ([pieces[-1]] if pieces[-1] else [])


def rewrite(old, actual, bytes_of):
    """New lines for a section whose lines were old, to stand for actual;
    bytes_of gives the bytes of lines. Keeps each old line (or run of lines
    joined by " (no-eol)") whose text is still there, in its place."""
    # Groups of old lines that make whole lines of text, each with its text.
    groups = []
    for line in old:
        data = bytes_of(_parsed([line])) if line else b"\n"
        if groups and not groups[-1][1].endswith(b"\n"):
            groups[-1][0].append(line)
            groups[-1][1] += data
        else:
            groups.append([[line], data])
    expected = [piece for _, data in groups for piece in _lines(data)]
    got = _lines(actual)
    # Where each expected line went in what came back, when it is there.
    found = {}
    matcher = difflib.SequenceMatcher(None, expected, got, autojunk=False)
    for first, into, size in matcher.get_matching_blocks():
        for offset in range(size):
            found[first + offset] = into + offset
    kept = {}  # the first line got of a group kept -> the group's old lines and size
    at = 0
    for lines, data in groups:
        count = len(_lines(data))
        places = [found.get(at + offset) for offset in range(count)]
        if count and None not in places and places == list(range(places[0], places[0] + count)):
            kept[places[0]] = (lines, count)
        at += count
    out = []
    pending = b""
    index = 0
    while index < len(got):
        if index in kept:
            out += render(pending, *bytes_of.form)
            pending = b""
            lines, count = kept[index]
            out += lines
            index += count
        else:
            pending += got[index]
            index += 1
    out += render(pending, *bytes_of.form)
    if bytes_of(_parsed(out)) != actual:
        out = render(actual, *bytes_of.form)
    if bytes_of(_parsed(out)) != actual:
        raise CannotAccept("the output cannot be written as a case's text")
    return out


class BytesOf:
    """The bytes of a section's lines, given its options, on a platform."""

    def __init__(self, platform, options):
        self.platform = platform
        self.options = options
        encoding = next((o for o in options if o in case_format.ENCODINGS), platform.encoding)
        crlf = "crlf" in options or (platform.crlf and "lf" not in options)
        self.form = (encoding, crlf, platform.terminal)

    def __call__(self, lines):
        return self.platform.bytes_of(lines, self.options)


def case_spans(lines):
    """Where each case of a file's lines is: {name: (last line, {section:
    (first content line, end of content)})}, the ends leaving out the blank
    lines after them."""
    spans = {}
    name = None
    section = None
    for index, raw in enumerate(lines):
        if raw.startswith("== "):
            name = raw[3:].strip()
            spans[name] = [index, {}]
            section = None
        elif raw.startswith("-- when: ") and name is not None:
            spans[name][0] = index
            section = None
        elif raw.startswith("-- ") and name is not None:
            section = raw[3:].strip()
            spans[name][0] = index
            spans[name][1][section] = [index + 1, index + 1]
        elif section is not None and raw != "":
            spans[name][0] = index
            spans[name][1][section][1] = index + 1
    return spans


def _section_named(sections, wanted):
    """The full name (with options) of the section called wanted, if any."""
    for name in sections:
        if case_format.split_options(name)[0] == wanted:
            return name
    return None


def accept(platform, path, case, run, actual):
    """Edits the case file at path so that the case expects actual (see
    run_cases.Actual); raises CannotAccept when it cannot."""
    if actual.leftovers:
        raise CannotAccept(f"files left behind: {actual.leftovers}")
    sections = case["sections"]
    changed = {}  # a section's full name -> its new bytes, or its lines (status, spoken)
    added = []  # (full name, bytes or lines) of sections the case lacks
    for stream, expected, got in (("stdout", run.stdout, actual.stdout),
                                  ("stderr", run.stderr, actual.stderr)):
        if got == expected:
            continue
        name = _section_named(sections, stream)
        if name:
            changed[name] = got
        else:
            added.append((stream, got))
    if actual.status != run.status:
        if "status" in sections:
            changed["status"] = [str(actual.status)]
        else:
            added.append(("status", [str(actual.status)]))
    if actual.spoken is not None and actual.spoken != run.spoken:
        if "spoken" in sections:
            changed["spoken"] = list(actual.spoken)
        else:
            added.append(("spoken", list(actual.spoken)))
    for file_name, (kind, _) in sorted(run.after.items()):
        expected, got = actual.expected[file_name], actual.files[file_name]
        if got == expected:
            continue
        if not isinstance(got, bytes):
            raise CannotAccept(f"{file_name} is {'missing' if got is None else 'a folder'}")
        if kind == "after":
            changed[_section_named(sections, f"file {file_name} after")] = got
        elif kind == "appended":
            started = actual.started[file_name] or b""
            if not got.startswith(started):
                raise CannotAccept(f"{file_name} no longer starts as it began")
            changed[_section_named(sections, f"file {file_name} appended")] = got[len(started):]
        else:
            # Written in the form its starting file has, if it has one.
            starting = _section_named(sections, f"file {file_name}")
            options = case_format.split_options(starting)[1] if starting else set()
            added.append((" ".join([f"file {file_name} after", *sorted(options)]), got))

    raw = pathlib.Path(path).read_bytes().decode("utf-8")
    lines = raw.split("\n")
    last, spans = case_spans(lines)[case["name"]]
    edits = []  # (first line, end, new lines)
    for name, new in changed.items():
        first, end = spans[name]
        if isinstance(new, bytes):
            new = rewrite(lines[first:end], new, BytesOf(platform, case_format.split_options(name)[1]))
        edits.append((first, end, new))
    if added:
        new = []
        for name, content in added:
            if isinstance(content, bytes):
                content = render(content, *BytesOf(platform, case_format.split_options(name)[1]).form)
            new += [f"-- {name}", *content]
        edits.append((last + 1, last + 1, new))
    for first, end, new in sorted(edits, reverse=True):
        lines[first:end] = new
    pathlib.Path(path).write_bytes("\n".join(lines).encode("utf-8"))
