#!/usr/bin/env python3
"""The program in a real terminal: tmux runs it, send-keys types, capture-pane
reads the screen. Shows the title, prompts visible while waiting, screens
really cleared, Chinese typed at the keyboard stored byte for byte, and the
terminal left as it was found: what was on it before, its scrollback and its
title, however the program ends.

usage: tmux_test.py BINARY [unittest options]
"""

import itertools
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BINARY = None
MENU_LAST_LINE = "软件版本为：0.0.1"


# One tmux server per session, each on a socket of its own: a server is killed
# only when its test ends, so names must not come back within a test.
SOCKET_NUMBERS = itertools.count()

SHELL_TITLE = "the learner shell"
# More lines than the pane has rows: some are in the scrollback already.
LINES_BEFORE = [f"typed before {i}" for i in range(60)]


class TerminalSession:
    """The program run in a fresh folder, with word_list (bytes, or None for
    no file) and other files (a dict of names and bytes); command runs it
    (default: the BINARY under test), env adds to its environment, and a
    screen is waited for at most wait_seconds; the pane has rows lines."""

    def __init__(self, test, word_list, command=None, env=None, wait_seconds=10, files=None,
                 rows=40):
        self.folder = tempfile.TemporaryDirectory(prefix="quillbee-tmux-")
        test.addCleanup(self.folder.cleanup)
        self.list = pathlib.Path(self.folder.name) / "word.list"
        if word_list is not None:
            self.list.write_bytes(word_list)
        for name, contents in (files or {}).items():
            (pathlib.Path(self.folder.name) / name).write_bytes(contents)
        self.pid_file = pathlib.Path(self.folder.name) / "pid"
        self.socket = f"quillbee-test-{os.getpid()}-{next(SOCKET_NUMBERS)}"
        self.wait_seconds = wait_seconds
        self.env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", TERM="xterm-256color",
                        **(env or {}))
        # The learner's terminal has a title and text of its own before the
        # program starts. The shell stays after the program ends, so its last
        # screen can be read.
        before = (f"printf '\\033]0;{SHELL_TITLE}\\007'; "
                  f"seq -f 'typed before %g' 0 {len(LINES_BEFORE) - 1}")
        program = f"sh -c 'echo $$ > pid; exec {command or BINARY}'"
        self.tmux("new-session", "-d", "-x", "100", "-y", str(rows), "-c", self.folder.name,
                  f"{before}; {program}; echo EXITED $?; sleep 600")
        test.addCleanup(self.tmux, "kill-server")

    def title(self):
        return self.tmux("display-message", "-p", "#{pane_title}").strip()

    def program_pid(self):
        self.wait_for(lambda lines: self.pid_file.exists(), "the program starting")
        return int(self.pid_file.read_text())

    def wait_for_exit(self):
        return self.wait_for(lambda lines: any("EXITED" in line for line in lines),
                             "the program leaving")

    def tmux(self, *args):
        result = subprocess.run(["tmux", "-u", "-L", self.socket, "-f", "/dev/null", *args],
                                env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError(f"tmux {args[0]} failed: {result.stderr}")
        return result.stdout

    def screen(self):
        return self.tmux("capture-pane", "-p").rstrip("\n").split("\n")

    def history(self):
        return self.tmux("capture-pane", "-p", "-S", "-", "-E", "-").rstrip("\n").split("\n")

    def type_line(self, text):
        self.tmux("send-keys", "-l", text)
        self.tmux("send-keys", "Enter")

    def wait_for(self, predicate, what):
        deadline = time.monotonic() + self.wait_seconds
        while time.monotonic() < deadline:
            lines = self.screen()
            if predicate(lines):
                return lines
            time.sleep(0.05)
        raise AssertionError(f"never saw {what}; screen:\n" + "\n".join(self.screen()))

    def wait_for_menu(self):
        return self.wait_for(lambda lines: MENU_LAST_LINE in lines, "the menu")


class TerminalTest(unittest.TestCase):
    def assert_terminal_as_found(self, session, then):
        """The learner's lines and title are back, followed by the lines then;
        anything else in between is the shell's (e.g. its report of a signal)."""
        lines = session.wait_for_exit()
        self.assertEqual(session.title(), SHELL_TITLE)
        history = session.history()
        self.assertEqual(history[:len(LINES_BEFORE)], LINES_BEFORE)
        rest = history[len(LINES_BEFORE):]
        self.assertEqual(rest[-len(then):], then)
        for line in rest[:-len(then)]:
            self.assertNotRegex(line, "Quillbee|单词|[\x1b]")
        self.assertEqual(lines[-len(then):], then)

    def test_title_and_prompts_are_shown_before_waiting(self):
        session = TerminalSession(self, b"0.0.1\n")
        lines = session.wait_for_menu()
        self.assertEqual(session.title(), "Quillbee    版本：0.0.1")
        self.assertEqual(lines[0], "欢迎使用Quillbee！")
        self.assertEqual(lines[lines.index(MENU_LAST_LINE) - 6], "单词表读取大成功！")
        # The program has a screen of its own: nothing of the learner's shows.
        self.assertNotIn(LINES_BEFORE[-1], lines)

    def test_screens_are_really_cleared_and_the_terminal_left_as_found(self):
        session = TerminalSession(self, b"0.0.1\n")
        session.wait_for_menu()
        session.type_line("1")
        lines = session.wait_for(lambda lines: lines[0] == "单词表无数据", "the empty report")
        expected_top = ["单词表无数据", "已返回选择窗口", "请选择您要进行的操作"]
        self.assertEqual(lines[:3], expected_top)
        self.assertNotIn("欢迎使用Quillbee！", session.history())
        session.type_line("9")
        self.assert_terminal_as_found(session, ["EXITED 0"])

    def test_a_message_that_ends_the_program_stays_readable(self):
        damaged = b"0.0.1\n" + b"a" * (2 ** 20 + 1) + b" x"
        session = TerminalSession(self, damaged)
        self.assert_terminal_as_found(session, [
            "欢迎使用Quillbee！", "!!!!!!!!!", "当前版本为：0.0.1", "检测到匹配的word.list文件",
            "word.list文件已损坏（有单词超过1048576字节），已停止程序，word.list文件未改动",
            "EXITED 0"])

    def test_text_left_unread_because_input_had_ended_stays_readable(self):
        session = TerminalSession(self, b"0.0.2\n", command=f"{BINARY} < /dev/null")
        self.assert_terminal_as_found(session, [
            "欢迎使用Quillbee！", "!!!!!!!!!", "当前版本为：0.0.1", "word.list版本不匹配",
            "为防止出现兼容性问题已停止程序", "单词表版本：0.0.2EXITED 0"])

    def test_a_dumb_terminal_gets_no_screen_switch(self):
        # tmux sets TERM in its panes; the program gets its own.
        session = TerminalSession(self, b"0.0.1\n", command=f"env TERM=dumb {BINARY}")
        session.wait_for_menu()
        # Without the switch the learner's own lines are still on screen.
        self.assertIn(LINES_BEFORE[-1], session.history())
        session.type_line("9")
        session.wait_for_exit()

    def test_a_program_ended_by_a_signal_leaves_the_terminal_as_found(self):
        for name, status in [("SIGINT", 130), ("SIGQUIT", 131), ("SIGTERM", 143),
                             ("SIGHUP", 129)]:
            with self.subTest(name):
                session = TerminalSession(self, b"0.0.1\n")
                session.wait_for_menu()
                os.kill(session.program_pid(), getattr(signal, name))
                # Ended by the signal as always, not by an exit of its own.
                self.assert_terminal_as_found(session, [f"EXITED {status}"])

    def test_chinese_typed_at_the_keyboard_is_stored_and_shown_again(self):
        session = TerminalSession(self, b"0.0.1\n")
        session.wait_for_menu()
        session.type_line("4")
        session.wait_for(lambda lines: "返回请输入0" in lines, "the add prompt")
        session.type_line("苹果 apple")
        session.wait_for(lambda lines: "添加大成功！" in lines, "the word added")
        session.type_line("0")
        session.wait_for_menu()
        session.type_line("3")
        lines = session.wait_for(lambda lines: "输入任意值返回" in lines, "the list")
        self.assertEqual(lines[0:2], ["序号   中文    英文", "1   苹果   apple"])
        self.assertEqual(session.list.read_bytes(), "0.0.1\n\napple 苹果".encode())

    def test_a_dictation_typed_at_the_keyboard(self):
        log = tempfile.TemporaryDirectory(prefix="quillbee-spoken-")
        self.addCleanup(log.cleanup)
        fake_engine = pathlib.Path(__file__).resolve().parent.parent / "speech" / "bin"
        # Both words learnt before, so neither is shown.
        learnt = "".join(f"2025-12-29T08:00:00Z\t{word}\tlisten\t3\n" for word in ["apple\t苹果", "cat\t猫"])
        session = TerminalSession(
            self, "0.0.1\napple 苹果\ncat 猫\n".encode(),
            command=f"{BINARY} review --direction listen",
            env={"PATH": f"{fake_engine}:{os.environ['PATH']}", "FAKE_SPEECH_LOG": log.name,
                 "QUILLBEE_NOW": "2026-01-01T08:00:00Z"},
            files={"word.history": learnt.encode()})

        def spoken():
            pids = pathlib.Path(log.name, "pids")
            return [pathlib.Path(log.name, f"{pid}.args").read_bytes().split(b"\0")[-2].decode()
                    for pid in (pids.read_text().split() if pids.exists() else [])]

        def wait_for_spoken(count):
            session.wait_for(lambda lines: len(spoken()) >= count, f"{count} words spoken")

        lines = session.wait_for(lambda lines: "(1/2) 请听读音" in lines, "the first word")
        wait_for_spoken(1)
        self.assertNotIn("apple", "\n".join(lines))
        session.type_line("")
        session.wait_for(lambda lines: "再听一遍（再直接回车算不会）" in lines, "the word again")
        wait_for_spoken(2)
        session.type_line("aple")
        lines = session.wait_for(lambda lines: "(2/2) 请听读音" in lines, "the second word")
        # The dictionary beside the program gives the word's phonetics.
        self.assertIn("差一点：漏了第3个字母“p”，正确拼写：apple /ˈæpl/ 苹果，9天后再复习", lines)
        self.assertNotIn("cat", "\n".join(lines))
        session.type_line("")
        session.type_line("")
        lines = session.wait_for(lambda lines: "(再问) 请听读音" in lines, "the word asked again")
        self.assertIn("这个单词是：cat /kæt/ 猫，稍后再问", lines)
        session.type_line("cat")
        lines = session.wait_for_exit()
        self.assertIn("正确！cat /kæt/ 猫，1天后再复习", lines)
        # A word missed is heard again beside its answer.
        self.assertEqual(spoken(), ["apple", "apple", "apple", "cat", "cat", "cat", "cat"])
        history = pathlib.Path(session.folder.name, "word.history").read_text()
        self.assertEqual(history, learnt + "".join(f"2026-01-01T08:00:00Z\t{line}\n" for line in [
            "apple\t苹果\tlisten\t2\taple", "cat\t猫\tlisten\t1", "cat\t猫\tlisten\t3"]))

    def test_the_list_goes_through_the_learners_pager(self):
        word_list = "0.0.1\napple 苹果\ngive\u3000up 放弃\n".encode()
        # The dictionary beside the program gives the phonetics column.
        table = ["apple    /ˈæpl/  苹果", "give up          放弃", "共2个单词"]
        # No PAGER: less -R, which waits for q at its "(END)".
        session = TerminalSession(self, word_list, command=f"env -u PAGER {BINARY} list")
        lines = session.wait_for(lambda lines: "(END)" in lines, "less at the end of the list")
        self.assertEqual(lines[-4:], table + ["(END)"])
        session.tmux("send-keys", "q")
        self.assertIn("EXITED 0", session.wait_for_exit())
        # PAGER's words split as a shell would, run without one: "$HOME" stays as typed.
        session = TerminalSession(self, word_list, command=f"{BINARY} list",
                                  env={"PAGER": "'cat' -n $HOME"})
        lines = session.wait_for_exit()
        self.assertIn("cat: '$HOME': No such file or directory", lines)
        # A pager that cannot start: the table is written plainly.
        session = TerminalSession(self, word_list, command=f"{BINARY} list",
                                  env={"PAGER": "no-such-pager -R"})
        lines = session.wait_for_exit()
        self.assertEqual(lines[lines.index("EXITED 0") - 3:lines.index("EXITED 0")], table)


# What ctest takes for a skipped test.
SKIPPED = 77

if __name__ == "__main__":
    if shutil.which("tmux") is None:
        print("skipped: tmux is not installed")
        sys.exit(SKIPPED)
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
