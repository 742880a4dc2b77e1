#!/usr/bin/env python3
"""Faults the dialogue cases cannot express: a kill mid-session, two copies
adding at once, the table's capacity, hostile word lists, and the end of
input at every point of a session. Each runs the real binary in a scratch
folder.

usage: fault_injection_test.py [--windows] BINARY [unittest options]

With --windows, BINARY is quillbee.exe and runs under Wine, speaking GBK with
CR LF line breaks.
"""

import os
import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "dialogue"))
import run_cases  # noqa: E402

PLATFORM = None
TIMEOUT = 30


def text(string):
    """The bytes the program speaks for string, line breaks included."""
    if PLATFORM.crlf:
        string = string.replace("\n", "\r\n")
    return string.encode(PLATFORM.encoding)


def word_list(records, version=b"0.0.1"):
    return version + b"".join(text("\n") + e + b" " + c for e, c in records)


def parse_word_list(data):
    tokens = data.split()
    assert tokens[0] == b"0.0.1", tokens[:1]
    assert len(tokens) % 2 == 1, "a record lost its meaning"
    return list(zip(tokens[1::2], tokens[2::2]))


class Scratch:
    """A fresh folder with an optional starting word list."""

    def __init__(self, test, contents=None):
        self.dir = tempfile.TemporaryDirectory(prefix="quillbee-fault-")
        test.addCleanup(self.dir.cleanup)
        self.list = pathlib.Path(self.dir.name) / "word.list"
        if contents is not None:
            self.list.write_bytes(contents)

    def run(self, typed):
        return subprocess.run(PLATFORM.command, cwd=self.dir.name, input=typed,
                              capture_output=True, timeout=TIMEOUT, env=PLATFORM.env)

    def start(self):
        return subprocess.Popen(PLATFORM.command, cwd=self.dir.name, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=PLATFORM.env)


class KillAndRaceTest(unittest.TestCase):
    def test_killed_right_after_added_the_word_is_on_disk(self):
        scratch = Scratch(self, text("0.0.1\n"))
        process = scratch.start()
        process.stdin.write(text("4\n苹果 apple\n"))
        process.stdin.flush()
        seen = b""
        deadline = time.monotonic() + TIMEOUT
        while text("添加大成功！") not in seen and time.monotonic() < deadline:
            seen += os.read(process.stdout.fileno(), 4096)
        process.send_signal(signal.SIGKILL)
        process.wait()
        process.stdin.close()
        process.stdout.close()
        process.stderr.close()
        self.assertIn(text("添加大成功！"), seen)
        self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n\napple 苹果"))

    def test_two_copies_adding_at_once_lose_and_mix_nothing(self):
        scratch = Scratch(self, text("0.0.1\n"))
        per_copy = 400
        words = {
            name: [(text(f"{name}{i:03d}"), text(f"词{name}{i}")) for i in range(per_copy)]
            for name in ("left", "right")
        }
        copies = []
        for records in words.values():
            typed = text("4\n") + b"".join(c + b" " + e + text("\n") for e, c in records)
            typed += text("0\n5\n")
            copies.append((scratch.start(), typed))
        for process, typed in copies:
            process.stdin.write(typed)
            process.stdin.close()
        for process, _ in copies:
            out = process.stdout.read()
            process.stdout.close()
            process.stderr.close()
            self.assertEqual(process.wait(timeout=TIMEOUT), 0)
            self.assertEqual(out.count(text("添加大成功！")), per_copy)
        stored = parse_word_list(scratch.list.read_bytes())
        self.assertEqual(len(stored), 2 * per_copy)
        self.assertEqual(sorted(stored), sorted(words["left"] + words["right"]))
        # Each copy's own words stay in the order it typed them.
        for records in words.values():
            self.assertEqual([r for r in stored if r in records], records)


class CapacityTest(unittest.TestCase):
    def records(self, count):
        return [(text(f"w{i}"), text(f"词{i}")) for i in range(1, count + 1)]

    def test_adding_up_to_the_capacity_then_refusing(self):
        for start, accepted in ((9999, 1), (10000, 0), (10001, 0)):
            with self.subTest(records=start):
                contents = word_list(self.records(start))
                scratch = Scratch(self, contents)
                result = scratch.run(text("4\n新 new\n多 more\n0\n3\n0\n5\n"))
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout.count(text("添加大成功！")), accepted)
                refused = text("单词表已满（最多10000个单词），该单词未添加")
                self.assertEqual(result.stdout.count(refused), 2 - accepted)
                expected = contents + (text("\nnew 新") if accepted else b"")
                self.assertEqual(scratch.list.read_bytes(), expected)
                # The list view ends at slot 10000 whatever the file holds.
                self.assertIn(text("\n10000   "), result.stdout)
                self.assertNotIn(text("\n10001   "), result.stdout)

    def test_a_longer_file_loads_its_first_ten_thousand_and_says_so(self):
        contents = word_list(self.records(10003))
        scratch = Scratch(self, contents)
        result = scratch.run(text("3\n0\n5\n"))
        self.assertIn(text("单词表读取大成功！\n单词表已满（最多10000个单词），其余3个单词未读取，"
                           "word.list文件未改动\n"), result.stdout)
        self.assertIn(text("\n10000   词10000   w10000\n"), result.stdout)
        self.assertEqual(scratch.list.read_bytes(), contents)


class HostileFileTest(unittest.TestCase):
    def test_odd_files_load_or_are_refused_without_harm(self):
        rng = random.Random(7)
        garbage = bytes(rng.randrange(256) for _ in range(200_000))
        cases = {
            "binary garbage": garbage,
            "binary garbage after the version": b"0.0.1\n" + garbage,
            "NUL bytes": b"0.0.1\na\x00b \xe4\xb9\xa6\x00\n\x00\x00 x",
            "a megabyte token": b"0.0.1\n" + b"a" * (1 << 20) + b" long",
            "a huge file of whitespace": b" \n\t\r" * (4 << 20),
            "a version line with CRLF": b"0.0.1\r\napple \xe8\x8b\xb9\xe6\x9e\x9c\r\n",
            "a version with a byte order mark": b"\xef\xbb\xbf0.0.1\napple x",
        }
        for name, contents in cases.items():
            with self.subTest(name):
                scratch = Scratch(self, contents)
                result = scratch.run(text("3\n0\n2\nx\n0\n1\n1\n1\n2\nq\n"))
                self.assertEqual(result.returncode, 0, result.stderr[-2000:])
                self.assertEqual(result.stderr, b"")
                self.assertEqual(scratch.list.read_bytes(), contents)

    def test_a_megabyte_token_is_shown_whole(self):
        token = b"a" * (1 << 20)
        scratch = Scratch(self, b"0.0.1\n" + token + b" long")
        result = scratch.run(text("3\n0\n5\n"))
        self.assertIn(text("\n1   long   ") + token + text("\n"), result.stdout)


class EndOfInputTest(unittest.TestCase):
    SESSION = ("4\n苹果 apple\n书 book\n0\n2\napple\nbook\n0\n1\n1\n0\n我想\n1\n9\n3\n2\n"
               "3\n好\n4\n猫 cat\n0\n5\n")

    def test_input_ending_anywhere_leaves_at_once_with_the_words_kept(self):
        session = text(self.SESSION)
        for cut in range(len(session) + 1):
            typed = session[:cut]
            with self.subTest(typed=typed):
                scratch = Scratch(self, text("0.0.1\n"))
                result = scratch.run(typed)
                self.assertEqual(result.returncode, 0)
                self.assertLess(len(result.stdout), 8000, "output flooded")
                added = result.stdout.count(text("添加大成功！"))
                stored = parse_word_list(scratch.list.read_bytes())
                self.assertEqual(len(stored), added)


if __name__ == "__main__":
    if sys.argv[1] == "--windows":
        sys.argv.pop(1)
        PLATFORM = run_cases.windows_platform(os.path.abspath(sys.argv.pop(1)))
    else:
        PLATFORM = run_cases.linux_platform(os.path.abspath(sys.argv.pop(1)))
    unittest.main()
