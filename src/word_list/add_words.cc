// Adding words: each entry is on disk before it is reported added, and the
// table only takes what the file took, so both always hold the same list.
#include <string>

#include "console/console.h"
#include "word_list/word_list.h"
#include "word_store/list_messages.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

namespace {

void report_refusal(const WordListAppender& file, AppendOutcome outcome) {
  switch (outcome) {
    case AppendOutcome::kAdded:
      return;
    case AppendOutcome::kFull:
      say(list_full_text() + "，该单词未添加");
      break;
    case AppendOutcome::kDangling:
      say(dangling_word_text(file.dangling_word()) + "，该单词未添加");
      break;
    case AppendOutcome::kDamaged:
      say(list_damaged_text() + "，该单词未添加");
      break;
    case AppendOutcome::kFailed:
      say("添加失败！无法写入word.list文件，该单词未保存");
      break;
  }
  line_end();
}

}  // namespace

int add() {
  say("请输入单词的中文，英文，中间用空格隔开");
  line_end();
  say("返回请输入0");
  line_end();
  WordListAppender file(real_disk());
  std::string chinese;
  std::string english;
  while (true) {
    // End of input means going back, even halfway through an entry.
    const WordStatus meaning = read_word(chinese);
    if (meaning == WordStatus::kEnded || (meaning == WordStatus::kWord && chinese == "0")) break;
    const WordStatus spelling = read_word(english);
    if (spelling == WordStatus::kEnded) break;
    if (meaning == WordStatus::kTooLong || spelling == WordStatus::kTooLong) {
      // A list holding such a word would no longer load.
      say("单词过长（最多");
      say_number(static_cast<int>(kMaxWordBytes));
      say("字节），该单词未添加");
      line_end();
      continue;
    }
    // The table takes only what the file took, so a full table refuses first.
    const AppendOutcome outcome =
        table_full() ? AppendOutcome::kFull : file.append(english, chinese);
    if (outcome != AppendOutcome::kAdded) {
      report_refusal(file, outcome);
      continue;
    }
    store_entry(english, chinese);
    say("添加大成功！");
    line_end();
  }
  clear_screen();
  return 0;
}
