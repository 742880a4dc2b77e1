#!/usr/bin/env python3
"""word.cache, end to end: every command that replays word.history shows the
same bytes and exits the same with the cache as without it, with one made
for another history, list or retention, and with garbage in its place.

usage: word_cache_test.py BINARY [unittest options]
"""

import datetime
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

BINARY = None
NOW = "2026-01-01T00:00:00Z"
COMMANDS = [["stats"], ["stats", "--json"], ["stats", "--direction", "ec"], ["today"],
            ["today", "--json"], ["mistakes"], ["review"], ["plan", "--until", "2026-06-01"]]


def history():
    """About 600 KiB of answers from 2025-09-01, the last weeks in the last 30 days."""
    time = datetime.datetime(2025, 9, 1, tzinfo=datetime.timezone.utc)
    lines = []
    for i in range(14000):
        time += datetime.timedelta(seconds=450)
        word = i * 7 % 40
        typed = f"\tw{(word + 1) % 40}" if i % 13 == 0 else ""
        lines.append(f"{time:%Y-%m-%dT%H:%M:%SZ}\tw{word}\t词{word}\t{'ce' if i % 3 else 'ec'}"
                     f"\t{i * 5 % 4 + 1}{typed}\n")
    return "".join(lines).encode()


class WordCacheTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.write("word.list", ("0.0.1" + "".join(f"\nw{i} 词{i}" for i in range(40))).encode())
        self.write("word.history", history())

    def write(self, name, data):
        (self.folder / name).write_bytes(data)

    def run_all(self):
        results = []
        for args in COMMANDS:
            done = subprocess.run([BINARY, *args], cwd=self.folder, input=b"0\n",
                                  capture_output=True, timeout=60,
                                  env={**os.environ, "QUILLBEE_NOW": NOW, "TZ": "UTC"})
            results.append((args, done.returncode, done.stdout, done.stderr))
        return results

    def fresh(self):
        """The results with no cache, the cache they leave removed."""
        cache = self.folder / "word.cache"
        kept = cache.read_bytes() if cache.exists() else None
        cache.unlink(missing_ok=True)
        results = self.run_all()
        cache.unlink(missing_ok=True)
        if kept is not None:
            self.write("word.cache", kept)
        return results

    def test_same_with_and_without_the_cache(self):
        first = self.run_all()
        self.assertTrue((self.folder / "word.cache").exists())
        self.assertEqual(self.run_all(), first)
        self.assertEqual(self.fresh(), first)
        self.assertIn(b"\xe5\x8d\x95\xe8\xaf\x8d40", first[0][2])  # 单词40: the words were read

    def test_same_whatever_the_cache_was_made_from(self):
        self.run_all()
        data = history()
        at = data.index(b"\tce\t3", len(data) // 3)
        edits = {
            "a grade in the middle, the same length":
                ("word.history", data[:at] + b"\tce\t1" + data[at + 5:]),
            "answers appended": ("word.history", data + b"2025-12-31T08:00:00Z\tw3\t\xe8\xaf\x8d3\tce\t1\n"),
            "an old answer appended": ("word.history", data + b"2025-09-02T08:00:00Z\tw3\t\xe8\xaf\x8d3\tce\t1\n"),
            "a meaning edited": ("word.list", ("0.0.1" + "".join(
                f"\nw{i} 词{i if i != 5 else '五'}" for i in range(40))).encode()),
            "another retention": ("word.settings", b"retention=0.8\n"),
            "garbage in the cache": ("word.cache", os.urandom(5000)),
            "a cache cut short": ("word.cache", (self.folder / "word.cache").read_bytes()[:3000]),
        }
        for change, (name, data_changed) in edits.items():
            with self.subTest(change):
                self.write(name, data_changed)
                expected = self.fresh()
                self.assertEqual(self.run_all(), expected)
                self.assertEqual(self.run_all(), expected)

    def test_a_link_in_its_place_is_replaced_not_written_through(self):
        # The cache is the program's own: a link named word.cache (to the
        # history, say) is no place to write it.
        kept = history()
        first = self.fresh()
        (self.folder / "word.cache").symlink_to("word.history")
        self.assertEqual(self.run_all(), first)
        self.assertEqual((self.folder / "word.history").read_bytes(), kept)
        self.assertFalse((self.folder / "word.cache").is_symlink())


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
