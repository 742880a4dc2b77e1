#!/usr/bin/env python3
"""The program in a real terminal: tmux runs it, send-keys types, capture-pane
reads the screen. Shows the title, prompts visible while waiting, screens
really cleared, and Chinese typed at the keyboard stored byte for byte.

usage: tmux_test.py BINARY [unittest options]
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

BINARY = None
MENU_LAST_LINE = "软件版本为：0.0.1"


class TerminalSession:
    def __init__(self, test, word_list):
        self.folder = tempfile.TemporaryDirectory(prefix="quillbee-tmux-")
        test.addCleanup(self.folder.cleanup)
        self.list = pathlib.Path(self.folder.name) / "word.list"
        self.list.write_bytes(word_list)
        self.socket = f"quillbee-test-{os.getpid()}-{id(self)}"
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", TERM="xterm-256color")
        self.env = env
        # The shell stays after the program ends, so its last screen can be read.
        self.tmux("new-session", "-d", "-x", "100", "-y", "40", "-c", self.folder.name,
                  f"{BINARY}; echo EXITED $?; sleep 600")
        test.addCleanup(self.tmux, "kill-server")

    def tmux(self, *args):
        return subprocess.run(["tmux", "-u", "-L", self.socket, "-f", "/dev/null", *args],
                              env=self.env, capture_output=True, check=True, text=True).stdout

    def screen(self):
        return self.tmux("capture-pane", "-p").rstrip("\n").split("\n")

    def history(self):
        return self.tmux("capture-pane", "-p", "-S", "-", "-E", "-").rstrip("\n").split("\n")

    def type_line(self, text):
        self.tmux("send-keys", "-l", text)
        self.tmux("send-keys", "Enter")

    def wait_for(self, predicate, what):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            lines = self.screen()
            if predicate(lines):
                return lines
            time.sleep(0.05)
        raise AssertionError(f"never saw {what}; screen:\n" + "\n".join(self.screen()))

    def wait_for_menu(self):
        return self.wait_for(lambda lines: MENU_LAST_LINE in lines, "the menu")


@unittest.skipIf(shutil.which("tmux") is None, "tmux is not installed")
class TerminalTest(unittest.TestCase):
    def test_title_and_prompts_are_shown_before_waiting(self):
        session = TerminalSession(self, b"0.0.1\n")
        lines = session.wait_for_menu()
        self.assertEqual(session.tmux("display-message", "-p", "#{pane_title}").strip(),
                         "Quillbee    版本：0.0.1")
        self.assertEqual(lines[0], "欢迎使用Quillbee！")
        self.assertEqual(lines[lines.index(MENU_LAST_LINE) - 6], "单词表读取大成功！")

    def test_screens_are_really_cleared(self):
        session = TerminalSession(self, b"0.0.1\n")
        session.wait_for_menu()
        session.type_line("1")
        lines = session.wait_for(lambda lines: lines[0] == "单词表无数据", "the empty report")
        expected_top = ["单词表无数据", "已返回选择窗口", "请选择您要进行的操作"]
        self.assertEqual(lines[:3], expected_top)
        # Nothing of the start-up screen is left, not even in the scrollback.
        self.assertEqual(session.history()[:3], expected_top)
        session.type_line("9")
        session.wait_for(lambda lines: any(line.startswith("EXITED 0") for line in lines),
                         "the program leaving")
        self.assertTrue(session.screen()[0].startswith("EXITED 0"))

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


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
