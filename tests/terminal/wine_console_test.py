#!/usr/bin/env python3
"""The Windows build in a real console: quillbee.exe under Wine inside tmux,
whose console has an English code page (LANG=C.UTF-8), not GBK's 936. The
title and texts must still read as Chinese, Chinese typed at the keyboard must
reach word.list as GBK with CR LF, a character GBK cannot hold must be refused,
and a window of the program's own must wait before a closing message vanishes.

usage: wine_console_test.py QUILLBEE_EXE [unittest options]
"""

import os
import pathlib
import shutil
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "cases"))
import run_cases  # noqa: E402
import tmux_test  # noqa: E402

EXE = None
WINE_ENV = None
REFUSED = "输入中有单词表无法保存的字符，这一行没有被接受，请重新输入"


@unittest.skipIf(shutil.which("tmux") is None or shutil.which("wine") is None,
                 "tmux or wine is not installed")
class WineConsoleTest(unittest.TestCase):
    def start(self, word_list):
        return tmux_test.TerminalSession(self, word_list, command=f"wine {EXE}", env=WINE_ENV,
                                         wait_seconds=60)

    def test_chinese_shown_and_typed_on_an_english_code_page(self):
        session = self.start(None)
        lines = session.wait_for(lambda lines: "是否新建word.list文件？(按1确认，其他字符退出)" in lines,
                                 "the offer to create the list")
        self.assertEqual(session.title(), "Quillbee    版本：0.0.1")
        greeting = lines.index("欢迎使用Quillbee！")
        self.assertEqual(lines[greeting + 1:greeting + 3], ["!!!!!!!!!", "当前版本为：0.0.1"])
        session.type_line("1")
        lines = session.wait_for_menu()
        self.assertIn("1.报英文听写中文   2.报中文听写英文", lines)
        session.type_line("4")
        session.wait_for(lambda lines: "返回请输入0" in lines, "the add prompt")
        session.type_line("书 book")
        session.wait_for(lambda lines: "添加大成功！" in lines, "the word added")
        session.type_line("한 korean")
        session.wait_for(lambda lines: REFUSED in lines, "the line refused")
        # The refused line took nothing: the next one is the next entry.
        session.type_line("0")
        session.wait_for_menu()
        session.type_line("3")
        lines = session.wait_for(lambda lines: "输入任意值返回" in lines, "the list")
        self.assertEqual(lines[0:2], ["序号   中文    英文", "1   书   book"])
        self.assertNotIn("korean", "".join(lines))
        session.type_line("x")
        session.wait_for_menu()
        session.type_line("9")
        self.assertIn("EXITED 0", session.wait_for_exit())
        self.assertEqual(session.list.read_bytes(), "0.0.1\r\n\r\nbook 书".encode("gbk"))
        # Wine's console starts without a title; that is what is given back.
        self.assertEqual(session.title(), "")

    def test_the_commands_speak_chinese_in_the_console_too(self):
        words = "0.0.1\r\n\r\nbook 书".encode("gbk")
        for command, expected in [
                ("--help", "用法：quillbee [命令 [选项...]]"),
                ("lern", "quillbee: 未知命令“lern”；运行“quillbee --help”查看用法"),
                ("stats", "最常忘的单词："),
                ("import nothing.csv", "找不到文件“nothing.csv”")]:
            with self.subTest(command):
                # A pane tall enough for the whole usage text.
                session = tmux_test.TerminalSession(
                    self, words, command=f"wine {EXE} {command}", wait_seconds=60, rows=60,
                    env=dict(WINE_ENV, QUILLBEE_NOW="2026-01-01T00:00:00Z"))
                session.wait_for_exit()
                # The help is taller than the window: look in what scrolled off too.
                lines = session.history()
                self.assertTrue(any(expected in line for line in lines), "\n".join(lines))

    def test_stats_json_shows_its_chinese_in_the_console(self):
        # The JSON is UTF-8, unlike the program's GBK texts; the console must
        # still show its characters.
        session = tmux_test.TerminalSession(
            self, "0.0.1\r\n\r\nbook 书".encode("gbk"), command=f"wine {EXE} stats --json",
            wait_seconds=60, env=dict(WINE_ENV, QUILLBEE_NOW="2026-01-02T00:00:00Z"),
            files={"word.history": "2026-01-01T08:00:00Z\tbook\t书\tce\t1\n".encode()})
        # The line is longer than the window: put it together again.
        shown = "".join(session.wait_for_exit())
        self.assertIn('"hardest":[{"english":"book","chinese":"书","again":1}]', shown)

    def test_dictation_through_sapi_or_without_a_voice_refused(self):
        words = "0.0.1\r\n\r\nbook 书".encode("gbk")
        env = dict(WINE_ENV, QUILLBEE_NOW="2026-01-01T00:00:00Z")
        session = tmux_test.TerminalSession(
            self, words, command=f"wine {EXE} review --direction listen", wait_seconds=60,
            env=env)
        history = pathlib.Path(session.folder.name, "word.history")
        refusal = "没有找到英语语音，无法听写：请在Windows“设置 > 时间和语言 > 语音”中添加英语语音"
        # A new word is shown first, then asked; the console shows its IPA
        # from the dictionary beside the .exe, which GBK alone could not.
        shown = "(1/1) 新词：book /buk/ 书（记住后回车）"
        lines = session.wait_for(lambda lines: refusal in lines or shown in lines,
                                 "the dictation or its refusal")
        refused = refusal in lines
        if refused:
            # Wine as Debian ships it has no voice.
            self.assertIn("EXITED 1", session.wait_for_exit())
            self.assertFalse(history.exists())
            warning = "没有找到英语语音，单词不会读出来：请在Windows“设置 > 时间和语言 > 语音”中添加英语语音"
            session = tmux_test.TerminalSession(
                self, words, command=f"wine {EXE} review --speak", wait_seconds=60, env=env)
            session.wait_for(lambda lines: shown in lines, "the session going on")
            self.assertIn(warning, session.screen())
        session.type_line("")
        session.type_line("book")
        lines = session.wait_for_exit()
        self.assertIn("EXITED 0", lines)
        self.assertTrue(any(line.startswith("正确！") for line in lines), "\n".join(lines))
        direction = "ce" if refused else "listen"
        self.assertEqual(pathlib.Path(session.folder.name, "word.history").read_bytes().decode(),
                         f"2026-01-01T00:00:00Z\tbook\t书\t{direction}\t3\r\n")

    def test_a_closing_message_waits_for_enter_in_a_window_of_its_own(self):
        damaged = b"0.0.1\r\n" + b"a" * (2 ** 20 + 1) + b" x"
        session = self.start(damaged)
        lines = session.wait_for(lambda lines: "按回车键关闭窗口" in lines, "the hold")
        self.assertIn("word.list文件已损坏（有单词超过1048576字节），已停止程序，word.list文件未改动",
                      lines)
        self.assertFalse(any(line.startswith("EXITED") for line in session.screen()))
        session.type_line("")
        self.assertIn("EXITED 0", session.wait_for_exit())


if __name__ == "__main__":
    EXE = os.path.abspath(sys.argv.pop(1))
    tmux_test.BINARY = EXE
    WINE_ENV = {k: v for k, v in run_cases.windows_platform(EXE).env.items()
                if k.startswith("WINE")}
    unittest.main()
