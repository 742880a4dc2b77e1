// Start-up: greet, then find, create or reject the word list, load it and run
// the menu.
#include <new>
#include <string>

#include "console/console.h"
#include "console/program_version.h"
#include "flow/flow.h"
#include "word_store/list_messages.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

namespace {

void run_menu() {
  while (cho() != 1) {
  }
}

void report_unreadable() {
  say(list_unreadable_text() + "，已停止程序");
  line_end();
  hold_window_before_exit();
}

void report_damaged() {
  say(list_damaged_text() + "，已停止程序，word.list文件未改动");
  line_end();
  hold_window_before_exit();
}

// False, after saying why, when the list could not be read.
bool read_through(const FileStatus& status) {
  if (status.ok()) return true;
  if (status.is(FileStatus::Kind::kDamaged)) {
    report_damaged();
  } else {
    report_unreadable();
  }
  return false;
}

void offer_creation() {
  say(list_missing_text());
  line_end();
  say("是否新建word.list文件？(按1确认，其他字符退出)");
  line_end();
  const NumberEntry answer = read_number();
  if (answer.status != NumberEntry::kNumber || answer.value != 1) return;
  if (!create_word_list(real_disk())) {
    say("创建文件失败！\n");
    hold_window_before_exit();
    return;
  }
  say("创建文件大成功！\n");
  run_menu();
}

void stop_on_mismatch(const std::string& version) {
  say("word.list版本不匹配");
  line_end();
  say("为防止出现兼容性问题已停止程序");
  line_end();
  say("单词表版本：");
  say(version);
  // Keeps the messages on screen until the user has typed something.
  std::string pause;
  (void)read_word(pause);
}

void report_not_loaded(int count) {
  say(list_full_text() + "，其余");
  say_number(count);
  say("个单词未读取，word.list文件未改动");
  line_end();
}

void start_up() {
  set_console_title("Quillbee    版本：" + std::string(kProgramVersion));
  say("欢迎使用Quillbee！\n!!!!!!!!!");
  line_end();
  say("当前版本为：");
  say(kProgramVersion);
  line_end();

  WordListSource source;
  const FileStatus opened = source.open(real_disk());
  if (opened.is(FileStatus::Kind::kMissing)) {
    offer_creation();
    return;
  }
  if (!opened.ok()) {
    report_unreadable();
    return;
  }

  std::string version;
  if (!read_through(source.read_version(version))) return;
  if (version != kListFormatVersion) {
    stop_on_mismatch(version);
    return;
  }
  say("检测到匹配的word.list文件");
  line_end();
  const LoadOutcome loaded = source.load_records(store_entry);
  if (!read_through(loaded.status)) return;
  say("单词表读取大成功！");
  line_end();
  if (loaded.not_loaded > 0) report_not_loaded(loaded.not_loaded);
  run_menu();
}

}  // namespace

void run_program() {
  open_terminal();
  try {
    start_up();
  } catch (const std::bad_alloc&) {
    // Words of up to a megabyte each can fill more memory than the system
    // gives; every word reported added is on disk already.
    say("内存不足，已停止程序");
    line_end();
  }
  // What the last screen said is still in memory; it must reach the user.
  flush_output();
  close_terminal();
}
