#!/usr/bin/env python3
"""Faults the dialogue cases cannot express: a kill mid-session, copies adding
at once, the word list replaced, deleted, locked, huge or no regular file, the
table's capacity, hostile word lists, and the end of input at every point of a
session. Each runs the real binary in a scratch folder.

usage: fault_injection_test.py [--windows] BINARY [--part kills|rest] [unittest options]

With --windows, BINARY is quillbee.exe and runs under Wine, speaking GBK with
CR LF line breaks. With --part, only the kills at random moments (most of the
time) or only the rest run, so that the two can run side by side.
"""

import os
import pathlib
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "cases"))
import run_cases  # noqa: E402

PLATFORM = None
# Only a guard against hangs: with the full test run's lanes and other builds
# sharing two cores, reading a list of megabyte words under a memory limit has
# taken over 30 s.
TIMEOUT = 120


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


def wait_for_lock(process, path, context=lambda: ""):
    """Waits until process is blocked waiting for the flock on the file now at
    path, as Linux's /proc/locks shows its waiters (elsewhere, it is given half
    a second)."""
    if not os.path.exists("/proc/locks"):
        time.sleep(0.5)
        return
    waiter = re.compile(rf"-> FLOCK +ADVISORY +WRITE +{process.pid} +\S+:{os.stat(path).st_ino} ")
    deadline = time.monotonic() + TIMEOUT
    while not waiter.search(pathlib.Path("/proc/locks").read_text()):
        if time.monotonic() > deadline or process.poll() is not None:
            raise AssertionError(f"never waited for the lock; {context()}")
        time.sleep(0.01)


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

    def start(self, **options):
        return subprocess.Popen(PLATFORM.command, cwd=self.dir.name, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=PLATFORM.env,
                                **options)

    def session(self, test):
        return Session(test, self.start())


class Session:
    """A copy of the program typed to line by line, reading its screen as it goes."""

    def __init__(self, test, process):
        self.process = process
        self.seen = b""
        test.addCleanup(self.close)

    def type(self, line):
        self.process.stdin.write(text(line + "\n"))
        self.process.stdin.flush()

    def wait_for(self, message, count=1):
        """Reads until message has been shown count times in all; returns the screen."""
        deadline = time.monotonic() + TIMEOUT
        while self.seen.count(text(message)) < count:
            if time.monotonic() > deadline:
                raise AssertionError(f"never saw {message!r}; screen: {self.seen[-500:]!r}")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise AssertionError(f"ended before {message!r}; screen: {self.seen[-500:]!r}")
            self.seen += chunk
        return self.seen

    def finish(self, lines):
        for line in lines:
            self.type(line)
        self.process.stdin.close()
        self.seen += self.process.stdout.read()
        return self.process.wait(timeout=TIMEOUT)

    def wait_for_lock(self, path):
        wait_for_lock(self.process, path, lambda: f"screen: {self.seen[-500:]!r}")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            stream.close()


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


ADDED = "添加大成功！"
FULL = "单词表已满（最多10000个单词），该单词未添加"
NOT_SAVED = "添加失败！无法写入word.list文件，该单词未保存"
UNREADABLE = "word.list文件存在但无法读取，已停止程序"
ADD_PROMPT = "返回请输入0"


class CopiesTest(unittest.TestCase):
    def test_the_capacity_holds_across_copies(self):
        records = [(text(f"w{i}"), text(f"词{i}")) for i in range(1, 10000)]
        contents = word_list(records)
        scratch = Scratch(self, contents)
        first, second = scratch.session(self), scratch.session(self)
        for copy in (first, second):
            copy.type("4")
            copy.wait_for(ADD_PROMPT)
        first.type("一 one")
        first.wait_for(ADDED)
        second.type("二 two")
        second.wait_for(FULL)
        self.assertEqual(first.finish(["0", "5"]), 0)
        self.assertEqual(second.finish(["0", "5"]), 0)
        self.assertEqual(scratch.list.read_bytes(), contents + text("\none 一"))

    @unittest.skipIf(os.name != "posix" or "--windows" in sys.argv, "flock is POSIX")
    def test_an_add_waits_while_another_program_holds_the_lock(self):
        import fcntl
        scratch = Scratch(self, text("0.0.1\n"))
        copy = scratch.session(self)
        copy.type("4")
        copy.wait_for(ADD_PROMPT)
        with open(scratch.list, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            copy.type("书 book")
            copy.wait_for_lock(scratch.list)
            os.set_blocking(copy.process.stdout.fileno(), False)
            early = copy.process.stdout.read() or b""
            os.set_blocking(copy.process.stdout.fileno(), True)
            copy.seen += early
            self.assertNotIn(text(ADDED), copy.seen)
            self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n"))
        copy.wait_for(ADDED)
        self.assertEqual(copy.finish(["0", "5"]), 0)
        self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n\nbook 书"))

    def test_a_short_write_beside_another_copy_cuts_back_only_its_own(self):
        # One copy runs into a file size limit while another keeps adding: each
        # failed write is cut back, and never into a record the other reported.
        scratch = Scratch(self, text("0.0.1\n"))
        limited_words = [(f"lim{i:03d}", f"限{i}") for i in range(150)]
        free_words = [(f"free{i:03d}", f"自{i}") for i in range(300)]

        def typed(words):
            return text("4\n" + "".join(f"{c} {e}\n" for e, c in words) + "0\n5\n")

        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            import resource
            resource.setrlimit(resource.RLIMIT_FSIZE, (1500, 1500))

        limited = scratch.start(preexec_fn=limit)
        free = scratch.start()
        outputs = {}

        def feed(name, process, data):
            outputs[name] = process.communicate(data, timeout=TIMEOUT)[0]

        threads = [threading.Thread(target=feed, args=("limited", limited, typed(limited_words))),
                   threading.Thread(target=feed, args=("free", free, typed(free_words)))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(limited.returncode, 0)
        self.assertEqual(free.returncode, 0)
        stored = parse_word_list(scratch.list.read_bytes())
        self.assertEqual(outputs["free"].count(text(ADDED)), len(free_words))
        refused = outputs["limited"].count(text(NOT_SAVED))
        self.assertGreater(refused, 0)
        self.assertEqual(outputs["limited"].count(text(ADDED)) + refused, len(limited_words))
        self.assertEqual(len(stored), outputs["limited"].count(text(ADDED)) + len(free_words))
        for english, chinese in free_words:
            self.assertIn((text(english), text(chinese)), stored)


class ReplacedListTest(unittest.TestCase):
    def replace_list(self, scratch, contents):
        # What editors and sync tools do: write a copy, then rename it over.
        copy = scratch.list.with_name("word.list.new")
        copy.write_bytes(contents)
        os.replace(copy, scratch.list)

    def test_the_next_word_goes_to_the_list_now_at_the_path(self):
        for moment in ("at the menu", "on the add screen"):
            with self.subTest(moment):
                scratch = Scratch(self, text("0.0.1\n\napple 苹果"))
                copy = scratch.session(self)
                if moment == "at the menu":
                    copy.wait_for("软件版本为：0.0.1")
                    self.replace_list(scratch, text("0.0.1\n\ncat 猫"))
                    copy.type("4")
                else:
                    copy.type("4")
                    copy.type("书 book")
                    copy.wait_for(ADDED)
                    self.replace_list(scratch, text("0.0.1\n\ncat 猫"))
                copy.type("狗 dog")
                copy.wait_for(ADDED, 1 if moment == "at the menu" else 2)
                self.assertEqual(copy.finish(["0", "5"]), 0)
                self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n\ncat 猫\ndog 狗"))

    def test_a_deleted_list_is_never_made_again(self):
        scratch = Scratch(self, text("0.0.1\n"))
        copy = scratch.session(self)
        copy.type("4")
        copy.type("书 book")
        copy.wait_for(ADDED)
        scratch.list.unlink()
        copy.type("狗 dog")
        copy.wait_for(NOT_SAVED)
        self.assertEqual(copy.finish(["0", "3", "0", "5"]), 0)
        self.assertFalse(scratch.list.exists())
        # The table holds only what reached a file.
        self.assertIn(text("1   书   book\n输入任意值返回"), copy.seen)


class BoundedTest(unittest.TestCase):
    def test_a_huge_sparse_list_is_reported_damaged_and_left_alone(self):
        scratch = Scratch(self, text("0.0.1\n"))
        with open(scratch.list, "r+b") as handle:
            handle.truncate(200 << 30)
        result = scratch.run(text("3\n0\n5\n"))
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertTrue(result.stdout.endswith(
            text("检测到匹配的word.list文件\nword.list文件已损坏（有单词超过1048576字节），"
                 "已停止程序，word.list文件未改动\n")), result.stdout[-300:])
        self.assertEqual(scratch.list.stat().st_size, 200 << 30)

    def test_a_list_another_program_keeps_growing_still_loads(self):
        scratch = Scratch(self, word_list([(text("apple"), text("苹果"))]))
        stop = threading.Event()

        def grow():
            with open(scratch.list, "ab") as handle:
                while not stop.is_set():
                    handle.write(text("\nmore 多") * 1000)
                    handle.flush()

        grower = threading.Thread(target=grow)
        grower.start()
        try:
            result = scratch.run(text("5\n"))
        finally:
            stop.set()
            grower.join()
        self.assertEqual(result.returncode, 0)
        self.assertIn(text("单词表读取大成功！\n"), result.stdout)

    @unittest.skipIf("--windows" in sys.argv, "no FIFOs or devices at a Windows path")
    def test_what_is_no_regular_file_is_unreadable_without_waiting(self):
        for kind in ("fifo", "device", "folder"):
            with self.subTest(kind):
                scratch = Scratch(self)
                if kind == "fifo":
                    os.mkfifo(scratch.list)
                elif kind == "device":
                    os.symlink("/dev/zero", scratch.list)
                else:
                    scratch.list.mkdir()
                result = scratch.run(text("1\n"))
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, PLATFORM.bytes_of(["@start", UNREADABLE]))


class WriteFailureTest(unittest.TestCase):
    """Writes that fail end nothing but the write: no signal ends the program."""

    def limited(self, size):
        def limit():
            import resource
            resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
        return limit

    @unittest.skipIf("--windows" in sys.argv, "file-size limits are POSIX")
    def test_a_file_size_limit_fails_the_write_and_the_program_goes_on(self):
        scratch = Scratch(self)
        result = subprocess.run(PLATFORM.command, cwd=scratch.dir.name, input=text("1\n"),
                                capture_output=True, timeout=TIMEOUT, preexec_fn=self.limited(0))
        self.assertEqual(result.returncode, 0)
        self.assertTrue(result.stdout.endswith(text("创建文件失败！\n")), result.stdout[-200:])
        self.assertFalse(scratch.list.exists())

        scratch = Scratch(self, text("0.0.1\n"))
        result = subprocess.run(PLATFORM.command, cwd=scratch.dir.name,
                                input=text("4\n书 book\n0\n5\n"), capture_output=True,
                                timeout=TIMEOUT, preexec_fn=self.limited(6))
        self.assertEqual(result.returncode, 0)
        self.assertIn(text(NOT_SAVED), result.stdout)
        self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n"))

    @unittest.skipIf("--windows" in sys.argv, "a closed pipe raises SIGPIPE on POSIX only")
    def test_a_closed_screen_does_not_stop_the_words_being_added(self):
        scratch = Scratch(self, text("0.0.1\n"))
        process = scratch.start()
        process.stdout.close()
        typed = text("4\n" + "".join(f"词{i} w{i}\n" for i in range(50)) + "0\n5\n")
        process.communicate(typed, timeout=TIMEOUT)
        self.assertEqual(process.returncode, 0)
        self.assertEqual(len(parse_word_list(scratch.list.read_bytes())), 50)

    @unittest.skipIf("--windows" in sys.argv, "address-space limits are POSIX")
    def test_running_out_of_memory_is_said_not_crashed(self):
        if b"__asan_init" in pathlib.Path(PLATFORM.command[0]).read_bytes():
            self.skipTest("the sanitizers reserve more address space than the limit")
        scratch = Scratch(self)
        # 400 words of a megabyte each take 8 sparse megabytes on disk.
        with open(scratch.list, "wb") as handle:
            handle.write(b"0.0.1")
            for _ in range(400):
                handle.write(b"\n")
                handle.seek((1 << 20) - 8, 1)
                handle.write(b"x \xe8\xaf\x8d")

        def limit():
            import resource
            resource.setrlimit(resource.RLIMIT_AS, (300 << 20, 300 << 20))

        result = subprocess.run(PLATFORM.command, cwd=scratch.dir.name, input=text("5\n"),
                                capture_output=True, timeout=TIMEOUT, preexec_fn=limit)
        self.assertEqual(result.returncode, 0, result.stderr[-500:])
        self.assertTrue(result.stdout.endswith(text("内存不足，已停止程序\n")),
                        result.stdout[-200:])

    @unittest.skipIf("--windows" in sys.argv, "address-space limits are POSIX")
    def test_a_command_out_of_memory_says_so_and_changes_nothing(self):
        if b"__asan_init" in pathlib.Path(PLATFORM.command[0]).read_bytes():
            self.skipTest("the sanitizers reserve more address space than the limit")
        before = text("0.0.1\n\napple 苹果")
        scratch = Scratch(self, before)
        source = pathlib.Path(scratch.dir.name) / "big.csv"
        source.write_bytes("".join(f"w{i},{'词' * 330000}\n" for i in range(40)).encode())

        def limit():
            import resource
            resource.setrlimit(resource.RLIMIT_AS, (24000 << 10, 24000 << 10))

        result = subprocess.run([*PLATFORM.command, "import", "big.csv"], cwd=scratch.dir.name,
                                capture_output=True, timeout=TIMEOUT, preexec_fn=limit)
        self.assertEqual((result.returncode, result.stderr), (1, text("内存不足，已停止程序\n")))
        self.assertEqual(scratch.list.read_bytes(), before)
        self.assertEqual(sorted(os.listdir(scratch.dir.name)), ["big.csv", "word.list"])

    @unittest.skipIf("--windows" in sys.argv, "address-space limits are POSIX")
    def test_a_word_is_added_with_little_memory_to_spare(self):
        # Adding a word holds that one record, so a program that could read its
        # list can add to it: the add screen sets no import-sized memory aside.
        if b"__asan_init" in pathlib.Path(PLATFORM.command[0]).read_bytes():
            self.skipTest("the sanitizers reserve more address space than the limit")
        contents = word_list([(text("apple"), text("苹果"))])

        def run(limit, typed):
            def limited():
                import resource
                resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

            scratch = Scratch(self, contents)
            result = subprocess.run(PLATFORM.command, cwd=scratch.dir.name, input=text(typed),
                                    capture_output=True, timeout=TIMEOUT, preexec_fn=limited)
            return scratch, result

        # The least address space, to a quarter megabyte, in which the program
        # reads the list and leaves as it should.
        low, high = 1 << 20, 256 << 20
        while high - low > 1 << 18:
            middle = (low + high) // 2
            _, result = run(middle, "5\n")
            left = result.returncode == 0 and not result.stdout.endswith(text("内存不足，已停止程序\n"))
            low, high = (low, middle) if left else (middle, high)
        scratch, result = run(high + (4 << 20), "4\n新 new\n0\n5\n")
        self.assertEqual(result.returncode, 0, result.stderr[-500:])
        self.assertTrue(text(ADDED) in result.stdout, result.stdout[-200:])
        self.assertEqual(scratch.list.read_bytes(), contents + text("\nnew 新"))


class SwappedListTest(unittest.TestCase):
    def test_a_list_swapped_for_a_huge_damaged_one_refuses_the_word_at_once(self):
        scratch = Scratch(self, text("0.0.1\n"))
        copy = scratch.session(self)
        copy.type("4")
        copy.wait_for(ADD_PROMPT)
        huge = scratch.list.with_name("huge")
        with open(huge, "wb") as handle:
            handle.write(b"0.0.1\n")
            handle.truncate(200 << 30)
        os.replace(huge, scratch.list)
        copy.type("书 book")
        copy.wait_for("word.list文件已损坏（有单词超过1048576字节），该单词未添加")
        self.assertEqual(copy.finish(["0", "5"]), 0)
        self.assertEqual(scratch.list.stat().st_size, 200 << 30)

    @unittest.skipIf(os.name != "posix" or "--windows" in sys.argv, "flock is POSIX")
    def test_a_list_renamed_over_while_an_add_waits_for_the_lock_gets_the_word(self):
        import fcntl
        scratch = Scratch(self, text("0.0.1\n\napple 苹果"))
        copy = scratch.session(self)
        copy.type("4")
        copy.wait_for(ADD_PROMPT)
        with open(scratch.list, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            copy.type("书 book")
            copy.wait_for_lock(scratch.list)  # the add opened the old list
            replacement = scratch.list.with_name("replacement")
            replacement.write_bytes(text("0.0.1\n\ncat 猫"))
            os.replace(replacement, scratch.list)
        copy.wait_for(ADDED)
        self.assertEqual(copy.finish(["0", "5"]), 0)
        self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n\ncat 猫\nbook 书"))


@unittest.skipIf("--windows" in sys.argv or shutil.which("strace") is None, "strace on Linux")
class DurabilityTest(unittest.TestCase):
    def test_each_record_is_synced_before_it_is_reported_added(self):
        scratch = Scratch(self, text("0.0.1\n"))
        trace = pathlib.Path(scratch.dir.name) / "trace"
        result = subprocess.run(
            ["strace", "-f", "-qq", "-e", "trace=openat,close,write,fdatasync,fsync",
             "-o", str(trace),
             *PLATFORM.command], cwd=scratch.dir.name, input=text("4\n书 book\n猫 cat\n0\n5\n"),
            capture_output=True, timeout=TIMEOUT,
            # The leak checker cannot run under a tracer; the other tests cover leaks.
            env=dict(PLATFORM.env, ASAN_OPTIONS="detect_leaks=0"))
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        events = []
        list_fds = set()
        for line in trace.read_text(errors="replace").splitlines():
            # The list, or the new copy of it that is put in its place.
            opened = re.search(r'openat\(.*"([^"]*/)?word\.list(\.new-[0-9a-f]+)?".*= (\d+)$', line)
            if opened:
                list_fds.add(opened.group(3))
            closed = re.search(r"close\((\d+)", line)
            if closed:
                list_fds.discard(closed.group(1))
            call = re.search(r"(write|fdatasync|fsync)\((\d+)", line)
            if call:
                fd = call.group(2)
                kind = "list" if fd in list_fds else "screen" if fd == "1" else "other"
                events.append((call.group(1), kind, line))
        # Every write to the list is followed by a sync of it before the
        # screen next says anything.
        pending = False
        syncs = 0
        for name, kind, line in events:
            if name == "write" and kind == "list":
                pending = True
            elif name in ("fdatasync", "fsync") and kind == "list":
                pending = False
                syncs += 1
            elif name == "write" and kind == "screen":
                self.assertFalse(pending, f"screen written before the sync: {line}")
        self.assertEqual(syncs, 2)
        self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n\nbook 书\ncat 猫"))


class ImportBatchTest(unittest.TestCase):
    """An import is one batch: all it reports added is in the list, or nothing is."""

    def import_file(self, scratch, rows, encoding="utf-8", **options):
        source = pathlib.Path(scratch.dir.name) / "words.csv"
        source.write_bytes("".join(f"{e},{c}\n" for e, c in rows).encode(encoding))
        return subprocess.run([*PLATFORM.command, "import", "words.csv"], cwd=scratch.dir.name,
                              capture_output=True, timeout=TIMEOUT * 4, env=PLATFORM.env,
                              **options)

    def start_import(self, scratch, name, rows):
        (pathlib.Path(scratch.dir.name) / name).write_bytes(
            "".join(f"{e},{c}\n" for e, c in rows).encode("utf-8"))
        return subprocess.Popen([*PLATFORM.command, "import", name], cwd=scratch.dir.name,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=PLATFORM.env)

    @unittest.skipIf("--windows" in sys.argv, "file-size limits are POSIX")
    def test_a_size_limit_mid_import_cuts_the_list_back_to_where_it_was(self):
        # Small records go out in one write; records past 8 MiB in several,
        # and the limit strikes after the first has gone out.
        for words, meaning_bytes in ((3000, 3), (9000, 1000)):
            with self.subTest(words=words):
                before = text("0.0.1\n\napple 苹果")
                scratch = Scratch(self, before)
                rows = [(f"w{i}", "词" * (meaning_bytes // 3)) for i in range(words)]
                limit = len(before) + (20000 if words == 3000 else (8 << 20) + (1 << 19))

                def limited():
                    import resource
                    resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

                result = self.import_file(scratch, rows, preexec_fn=limited)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(scratch.list.read_bytes(), before)
                self.assertIn(text("已添加0个单词"), result.stdout)
                self.assertEqual(result.stderr, text("无法写入word.list文件，第1行起未导入\n"))

    @unittest.skipIf("--windows" in sys.argv or shutil.which("strace") is None, "strace on Linux")
    def test_a_failed_sync_cuts_the_list_back_and_adds_nothing(self):
        before = text("0.0.1\n\napple 苹果")
        scratch = Scratch(self, before)
        source = pathlib.Path(scratch.dir.name) / "words.csv"
        source.write_bytes("".join(f"w{i},词{i}\n" for i in range(500)).encode("utf-8"))
        result = subprocess.run(
            ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fdatasync,fsync",
             "-e", "inject=fdatasync,fsync:error=EIO", *PLATFORM.command, "import", "words.csv"],
            cwd=scratch.dir.name, capture_output=True, timeout=TIMEOUT,
            env=dict(PLATFORM.env, ASAN_OPTIONS="detect_leaks=0"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(scratch.list.read_bytes(), before)
        self.assertIn(text("已添加0个单词"), result.stdout)
        self.assertEqual(result.stderr, text("无法写入word.list文件，第1行起未导入\n"))

    @unittest.skipIf(os.name != "posix" or "--windows" in sys.argv, "flock is POSIX")
    def test_a_list_renamed_over_while_the_import_waits_gets_the_words(self):
        import fcntl
        scratch = Scratch(self, text("0.0.1\n\napple 苹果"))
        with open(scratch.list, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            process = self.start_import(scratch, "words.csv", [("book", "书"), ("pen", "笔")])
            wait_for_lock(process, scratch.list)  # the import has read its file
            replacement = scratch.list.with_name("replacement")
            replacement.write_bytes(text("0.0.1\n\ncat 猫"))
            os.replace(replacement, scratch.list)
        out, err = process.communicate(timeout=TIMEOUT)
        self.assertEqual((process.returncode, err), (0, b""))
        self.assertIn(text("已添加2个单词"), out)
        self.assertEqual(scratch.list.read_bytes(), text("0.0.1\n\ncat 猫\nbook 书\npen 笔"))

    @unittest.skipIf(os.name != "posix" or "--windows" in sys.argv, "flock is POSIX")
    def test_words_another_copy_added_meanwhile_count_against_the_capacity(self):
        import fcntl
        records = [(text(f"w{i}"), text(f"词{i}")) for i in range(1, 9997)]
        scratch = Scratch(self, word_list(records))
        with open(scratch.list, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            process = self.start_import(scratch, "words.csv",
                                        [(f"new{i}", f"新{i}") for i in range(1, 5)])
            wait_for_lock(process, scratch.list)  # the import has loaded the list
            with open(scratch.list, "ab") as other:
                other.write(text("\nx1 甲\nx2 乙"))
        out, err = process.communicate(timeout=TIMEOUT)
        self.assertEqual((process.returncode, err), (1, b""))
        self.assertEqual(out, text("单词表已满（最多10000个单词），第3行起有2行未添加\n"
                                   "已添加2个单词，跳过0个（单词表中已有或文件中重复），拒绝2行\n"))
        stored = parse_word_list(scratch.list.read_bytes())
        self.assertEqual(len(stored), 10000)
        self.assertEqual(stored[-2:], [(text("new1"), text("新1")), (text("new2"), text("新2"))])

    @unittest.skipIf("--windows" in sys.argv or not os.path.exists("/proc/locks"),
                     "what a process has read and waits for, as Linux shows it")
    def test_the_whole_file_is_read_before_the_list_is_locked(self):
        import fcntl
        scratch = Scratch(self, text("0.0.1\n\napple 苹果"))
        # More new words than any one write once took: the list was locked
        # once they passed 8 MiB, before the rest of the file was read.
        rows = [(f"w{i}", "词" * 330000) for i in range(24)]
        with open(scratch.list, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            process = self.start_import(scratch, "words.csv", rows)
            wait_for_lock(process, scratch.list)
            read = int(re.search(r"rchar: (\d+)",
                                 pathlib.Path(f"/proc/{process.pid}/io").read_text()).group(1))
        out, err = process.communicate(timeout=TIMEOUT)
        size = (pathlib.Path(scratch.dir.name) / "words.csv").stat().st_size
        # Its first 16 MiB are looked over first, then the whole file read.
        self.assertGreaterEqual(read, min(size, 16 << 20) + size)
        self.assertEqual((process.returncode, err), (0, b""))
        self.assertIn(text("已添加24个单词"), out)

    def test_two_imports_of_one_file_at_once_add_it_once(self):
        scratch = Scratch(self, text("0.0.1\n"))
        rows = [(f"w{i}", f"词{i}") for i in range(3000)]
        imports = [self.start_import(scratch, f"copy{n}.csv", rows) for n in range(2)]
        added = 0
        for process in imports:
            out, err = process.communicate(timeout=TIMEOUT * 4)
            self.assertEqual((process.returncode, err), (0, b""))
            counts = re.search(r"已添加(\d+)个单词，跳过(\d+)个", out.decode(PLATFORM.encoding))
            self.assertEqual(int(counts.group(1)) + int(counts.group(2)), 3000)
            added += int(counts.group(1))
        self.assertEqual(added, 3000)
        stored = parse_word_list(scratch.list.read_bytes())
        self.assertEqual(stored, [(text(e), text(c)) for e, c in rows])

    def test_imports_and_the_add_screen_at_once_lose_and_mix_nothing(self):
        scratch = Scratch(self, text("0.0.1\n"))
        imports = [self.start_import(scratch, f"part{n}.csv",
                                     [(f"p{n}w{i}", f"词{n}{i}") for i in range(2000)])
                   for n in range(2)]
        adder = scratch.start()
        typed = text("4\n" + "".join(f"加{i} add{i}\n" for i in range(100)) + "0\n5\n")
        added_screen = adder.communicate(typed, timeout=TIMEOUT * 4)[0]
        for process in imports:
            out, err = process.communicate(timeout=TIMEOUT * 4)
            self.assertEqual((process.returncode, err), (0, b""))
            self.assertIn(text("已添加2000个单词"), out)
        self.assertEqual(added_screen.count(text(ADDED)), 100)
        stored = parse_word_list(scratch.list.read_bytes())
        self.assertEqual(len(stored), 4100)
        self.assertEqual(len(set(stored)), 4100)
        for n in range(2):
            mine = [pair for pair in stored if pair[0].startswith(f"p{n}w".encode())]
            # Each import's records stand together, in the file's order.
            self.assertEqual(mine, [(text(f"p{n}w{i}"), text(f"词{n}{i}")) for i in range(2000)])


@unittest.skipIf("--windows" in sys.argv, "SIGKILL and SIGINT at any moment are POSIX")
class KillAnywhereTest(unittest.TestCase):
    """Killed at random moments, a copy leaves the list as it was or with all
    it was writing, never part of it or a record cut short. QUILLBEE_KILL_RUNS
    sets the runs per signal (counts go to standard error)."""

    RUNS = int(os.environ.get("QUILLBEE_KILL_RUNS", "8"))
    BEFORE = [(b"apple", "苹果".encode())]

    def kill_at_random(self, start, expected_states, name):
        # How long an undisturbed run takes bounds the moments tried.
        scratch = Scratch(self, word_list(self.BEFORE))
        began = time.monotonic()
        start(scratch).wait(timeout=TIMEOUT * 4)
        span = time.monotonic() - began
        chooser = random.Random(20)
        counts = {"partial": 0, "torn": 0, "runs": 0}
        for sig in (signal.SIGKILL, signal.SIGINT):
            for _ in range(self.RUNS):
                scratch = Scratch(self, word_list(self.BEFORE))
                process = start(scratch)
                time.sleep(chooser.uniform(0, span * 1.2))
                process.send_signal(sig)
                process.wait(timeout=TIMEOUT * 4)
                tokens = scratch.list.read_bytes().split()
                stored = list(zip(tokens[1::2], tokens[2::2]))
                counts["runs"] += 1
                # A record cut short is one no state holds, or a word alone.
                if len(tokens) % 2 == 0 or not set(stored) <= set(expected_states[-1]):
                    counts["torn"] += 1
                if stored not in expected_states:
                    counts["partial"] += 1
        print(f"{name}: {counts}", file=sys.stderr)
        self.assertEqual((counts["partial"], counts["torn"]), (0, 0), counts)

    def test_an_import_killed_anywhere_adds_all_or_nothing(self):
        # Twenty rows of a megabyte: more than one write's worth.
        rows = [(f"w{i}", "词" * 330000) for i in range(20)]
        source = "".join(f"{e},{c}\n" for e, c in rows).encode("utf-8")
        after = self.BEFORE + [(e.encode(), c.encode()) for e, c in rows]

        def start(scratch):
            (pathlib.Path(scratch.dir.name) / "big.csv").write_bytes(source)
            return subprocess.Popen([*PLATFORM.command, "import", "big.csv"],
                                    cwd=scratch.dir.name, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, env=PLATFORM.env)

        self.kill_at_random(start, [self.BEFORE, after], "import")

    def test_the_add_screen_killed_anywhere_keeps_whole_records(self):
        records = [(f"w{i}".encode(), ("词" * 300000 + str(i)).encode()) for i in range(4)]
        typed = text("4\n") + b"".join(c + b" " + e + text("\n") for e, c in records)
        states = [self.BEFORE + records[:n] for n in range(len(records) + 1)]

        def start(scratch):
            process = scratch.start()
            threading.Thread(target=process.communicate, args=(typed + text("0\n5\n"),),
                             kwargs={"timeout": TIMEOUT * 4}, daemon=True).start()
            return process

        self.kill_at_random(start, states, "add screen")


class RoundTripTest(unittest.TestCase):
    """Whatever list the program holds, exported in either form and imported
    into an empty folder, comes back as the same pairs, byte for byte."""

    PIECES = ["a", "Z", "é", "ü", "ñ", "Å", "'", '"', ",", ";", "<", ">", "&", "#", "/", "=",
              "-", ".", "(", ")", "0", "amp;", "<b>", "</b>", "<br>", "&amp;", "&lt;", "[", "]"]
    MEANINGS = ["咖", "啡", "馆", "简", "历", "n.", "v.", "，", "、", "<b>超文本</b>", "换行<br>标签",
                "&amp;符号", "&nbsp;", '"', ",", "#", "'", "é", "<", ">", "&", "<i>", "[ə]"]

    def random_list(self, chooser):
        records = []
        for _ in range(chooser.randint(1, 40)):
            english = "".join(chooser.choice(self.PIECES) for _ in range(chooser.randint(1, 6)))
            meaning = "".join(chooser.choice(self.MEANINGS) for _ in range(chooser.randint(0, 5)))
            records.append((english, chooser.choice(["苹果", "书"]) + meaning))
        # What the list can hold: each pair once.
        return list(dict.fromkeys(records))

    def test_export_then_import_gives_the_same_pairs(self):
        chooser = random.Random(1)
        cases = [[("café", "n.咖啡馆"), ("résumé", "简历,履历")],
                 [("hyper", "<b>超文本</b>"), ("br", "换行<br>标签"), ("amp", "&amp;符号")]]
        cases += [self.random_list(chooser) for _ in range(25)]

        def holdable(string):
            try:
                return bool(text(string))
            except UnicodeEncodeError:  # GBK on Windows has no "ə" or "ñ"
                return False

        cases = [[(e, c) for e, c in records if holdable(e) and holdable(c)] for records in cases]
        for number, records in enumerate(cases):
            stored = word_list([(text(e), text(c)) for e, c in records])
            for form in ([], ["--csv"]):
                with self.subTest(list=number, form=form, records=records[:3]):
                    exported = subprocess.run([*PLATFORM.command, "export", *form],
                                              cwd=Scratch(self, stored).dir.name,
                                              capture_output=True, timeout=TIMEOUT,
                                              env=PLATFORM.env)
                    self.assertEqual(exported.returncode, 0, exported.stderr)
                    empty = Scratch(self)
                    (pathlib.Path(empty.dir.name) / "words.txt").write_bytes(exported.stdout)
                    imported = subprocess.run([*PLATFORM.command, "import", "words.txt"],
                                              cwd=empty.dir.name, capture_output=True,
                                              timeout=TIMEOUT, env=PLATFORM.env)
                    self.assertEqual((imported.returncode, imported.stderr), (0, b""),
                                     imported.stdout.decode(PLATFORM.encoding))
                    self.assertEqual(parse_word_list(empty.list.read_bytes()),
                                     [(text(e), text(c)) for e, c in records])
@unittest.skipIf("--windows" in sys.argv, "Wine renames over no open file")
class MendTest(unittest.TestCase):
    """remove, edit and dedupe rewrite the list whole: killed at any moment they
    leave it as it was or as mended, and what another copy adds meanwhile stays."""

    def run_command(self, scratch, *args):
        return subprocess.run([*PLATFORM.command, *args], cwd=scratch.dir.name,
                              capture_output=True, timeout=TIMEOUT, env=PLATFORM.env)

    def test_a_kill_during_the_rewrite_leaves_the_list_before_or_after(self):
        # Megabytes, so that a rewrite takes long enough to be cut short.
        records = [(text(f"w{i}"), text("词" * 200 + str(i))) for i in range(10000)]
        before = word_list(records)
        after = word_list(records[1:])
        scratch = Scratch(self, before)
        started = time.monotonic()
        self.assertEqual(self.run_command(scratch, "remove", "w0").returncode, 0)
        whole_run = time.monotonic() - started
        self.assertEqual(scratch.list.read_bytes(), after)
        backup = scratch.list.with_name("word.list.bak")
        seen = set()
        # The kill moves later each trial, by a twentieth of the timed run (with
        # fewer kill runs asked for, as on the sanitizer build, by a larger step).
        # A loaded machine can run slower than the timed run, so the trials go on
        # past it until a kill has landed on each side of the rename (or the run
        # finished before the kill).
        steps = max(4, 20 * KillAnywhereTest.RUNS // 8)
        for trial in range(4 * steps):
            if trial >= steps * 6 // 5 and seen == {False, True}:
                break
            scratch.list.write_bytes(before)
            backup.unlink(missing_ok=True)
            process = subprocess.Popen([*PLATFORM.command, "remove", "w0"], cwd=scratch.dir.name,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       env=PLATFORM.env)
            time.sleep(whole_run * trial / steps)
            process.kill()
            process.wait()
            now = scratch.list.read_bytes()
            self.assertIn(now, (before, after), f"trial {trial}: a list neither before nor after")
            seen.add(now == after)
            # The backup is written whole before the list is touched.
            if now == after or backup.exists():
                self.assertEqual(backup.read_bytes(), before)
        self.assertEqual(seen, {False, True}, "the kills never landed on both sides of the rename")

    def test_words_added_while_the_list_is_mended_are_kept(self):
        originals = [(text(f"old{i}"), text(f"旧{i}")) for i in range(240)]
        scratch = Scratch(self, word_list(originals))
        adder = scratch.start()
        adder.stdin.write(text("4\n" + "".join(f"加{i} add{i}\n" for i in range(300)) + "0\n5\n"))
        adder.stdin.close()
        removed = set()
        edited = {}
        for i in range(0, 240, 4):
            result = self.run_command(scratch, "remove", f"old{i}")
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            removed.add(text(f"old{i}"))
            result = self.run_command(scratch, "edit", f"old{i + 1}", "--meaning", f"改{i}")
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            edited[text(f"old{i + 1}")] = text(f"改{i}")
        screen = adder.stdout.read()
        adder.stdout.close()
        adder.stderr.close()
        self.assertEqual(adder.wait(timeout=TIMEOUT), 0)
        self.assertEqual(screen.count(text(ADDED)), 300)
        stored = parse_word_list(scratch.list.read_bytes())
        kept = [(e, edited.get(e, c)) for e, c in originals if e not in removed]
        self.assertEqual([r for r in stored if r[0].startswith(b"old")], kept)
        self.assertEqual([r for r in stored if r[0].startswith(b"add")],
                         [(text(f"add{i}"), text(f"加{i}")) for i in range(300)])
        self.assertEqual(len(stored), len(kept) + 300)

    def test_known_remove_waits_for_the_list_and_keeps_what_another_copy_marked(self):
        import fcntl
        scratch = Scratch(self, text("0.0.1\n\napple 苹果\npear 梨"))
        known = scratch.list.with_name("word.known")
        known.write_bytes("apple 苹果\n".encode())
        with open(scratch.list, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            process = subprocess.Popen([*PLATFORM.command, "known", "--remove", "apple"],
                                       cwd=scratch.dir.name, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, env=PLATFORM.env)
            wait_for_lock(process, scratch.list)
            # Another copy marks a word while this one waits.
            known.write_bytes("apple 苹果\npear 梨\n".encode())
        out, err = process.communicate(timeout=TIMEOUT)
        self.assertEqual((process.returncode, err), (0, b""))
        self.assertEqual(known.read_bytes(), "pear 梨\n".encode())


if __name__ == "__main__":
    if sys.argv[1] == "--windows":
        sys.argv.pop(1)
        PLATFORM = run_cases.windows_platform(os.path.abspath(sys.argv.pop(1)))
    else:
        PLATFORM = run_cases.linux_platform(os.path.abspath(sys.argv.pop(1)))
    if sys.argv[1:2] == ["--part"]:
        kills = {KillAnywhereTest, MendTest}
        part = sys.argv[2] if len(sys.argv) > 2 else ""
        if part not in ("kills", "rest"):
            sys.exit("--part takes kills or rest")
        del sys.argv[1:3]
        sys.argv += [value.__name__ for value in list(globals().values())
                     if isinstance(value, type) and issubclass(value, unittest.TestCase)
                     and (value in kills) == (part == "kills")]
    unittest.main()
