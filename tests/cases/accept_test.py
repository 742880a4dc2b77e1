#!/usr/bin/env python3
"""Tests run_cases.py --accept: on temporary copies of real cases made to
expect something else, accepting gives back the case file as it was, byte for
byte, and any output can be written as a case's text.

usage: accept_test.py BINARY
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import accept  # noqa: E402
import case_format  # noqa: E402

# The program under test, given as the first argument.
BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else None


def run_cases(*args):
    return subprocess.run([sys.executable, str(HERE / "run_cases.py"), *args],
                          capture_output=True, timeout=300)


class RenderTest(unittest.TestCase):
    """Whatever bytes a run gives, the lines written for them stand for them."""

    def test_round_trip(self):
        title = case_format.TERMINAL_ESCAPES["<title>"]
        for data in [b"", b"one", b"one\n", b"one\n\ntwo\n\n", b"\n\n",
                     b"== not a case\n-- not a section\n@not_a_block\n# not a comment\n",
                     "<blank>\n<records 1-2>\n<3×a>\n<x41><cr><tab><title>\n".encode(),
                     b"tab\tcarriage\rreturn\x1a\x00\x7f\n", "\ufeff词".encode(),
                     b"invalid \xff\xfe utf-8\n", b"text (no-eol)\n", b"ends (no-eol)",
                     title + b"after\x1b[H\x1b[2J\x1b[3J\n"]:
            for encoding, crlf, terminal in (("utf-8", False, True), ("gbk", True, False)):
                with self.subTest(data=data, encoding=encoding):
                    if crlf:
                        data = data.replace(b"\n", b"\r\n")
                    lines = accept.render(data, encoding, crlf, terminal)
                    self.assertEqual(case_format.text_of(accept._parsed(lines), {}, encoding,
                                                         crlf, terminal), data)


@unittest.skipIf(BINARY is None, "needs the built program")
class AcceptTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="quillbee-accept-"))
        self.addCleanup(shutil.rmtree, self.folder)

    def accepted(self, name, *changes):
        """The case file name after its copy, changed as given ((old, new,
        count) replacements), was run with --accept."""
        original = (HERE / "dialogue" / name).read_bytes()
        suite = self.folder / "dialogue"
        suite.mkdir()
        copy = suite / name
        text = original.decode()
        for old, new, count in changes:
            self.assertEqual(text.count(old), count, old)
            text = text.replace(old, new)
        copy.write_bytes(text.encode())
        result = run_cases("--accept", BINARY, str(copy))
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertNotIn(b"not accepted", result.stdout)
        self.assertEqual(run_cases(BINARY, str(copy)).returncode, 0)
        return original, copy.read_bytes()

    def test_changed_texts_come_back_as_they_were(self):
        # Screen lines between blocks, a word.list after, a line without its
        # line break; the rest of the file (comments, blocks, other cases) is kept.
        original, accepted = self.accepted(
            "add_words.t",
            ("添加大成功！\n<clear> (no-eol)\n@menu\n<clear>序号", "添加成功！\n<clear> (no-eol)\n@menu\n<clear>序号", 2),
            ("0.0.1\napple 苹果\ncat 猫\ndog 狗\n0 零 (no-eol)\n", "0.0.1\ncat 猫\n", 1))
        self.assertEqual(accepted, original)

    def test_a_status_and_a_file_expected_unchanged(self):
        original, accepted = self.accepted(
            "add_words.t",
            ("-- file word.list after\n0.0.1\n<blank>\napple 苹果\nbook 书 (no-eol)\n", "", 1),
            ("-- stdout\n@start\n@loaded", "-- status\n3\n-- stdout\n@start\n@loaded", 7))
        case = "0 3 opens the list\n"
        head, tail = original.decode().split(case, 1)
        moved = "-- file word.list after\n0.0.1\n<blank>\napple 苹果\nbook 书 (no-eol)\n"
        # The file's section comes back at the end of its case, the status
        # sections go with the status the cases have (0).
        expected = head + case + tail.replace(moved, "").replace(
            "<clear> (no-eol)\n\n== three", "<clear> (no-eol)\n" + moved + "\n== three", 1)
        expected = expected.replace("-- stdout\n@start\n@loaded", "-- status\n0\n-- stdout\n@start\n@loaded")
        self.assertEqual(accepted.decode(), expected)

    def test_a_case_of_several_runs_is_left_as_it_was(self):
        suite = self.folder / "dialogue"
        suite.mkdir()
        copy = suite / "menu.t"
        text = (HERE / "dialogue" / "menu.t").read_bytes().replace(b"4294967297\n-- stdout\n@start",
                                                                  b"4294967297\n-- stdout\n@loaded", 1)
        copy.write_bytes(text)
        result = run_cases("--accept", BINARY, str(copy), "--only", "any entry but 1 to 4 leaves")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"not accepted: a case of several runs", result.stdout)
        self.assertEqual(copy.read_bytes(), text)

    def test_refused_for_windows(self):
        for args in (["--windows", "--accept"], ["--accept", "--windows"]):
            result = run_cases(*args, BINARY, str(HERE / "dialogue" / "menu.t"))
            self.assertEqual(result.returncode, 2)
            self.assertIn(b"--accept", result.stderr)


if __name__ == "__main__":
    unittest.main()
