// Adding words: each entry is on disk before it is reported added, and the
// table only takes what the file took, so both always hold the same list.
#include <string>

#include "console/console.h"
#include "word_list/word_list.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

int add() {
  say("请输入单词的中文，英文，中间用空格隔开");
  line_end();
  say("返回请输入0");
  line_end();
  WordListAppender file;
  std::string chinese;
  std::string english;
  while (true) {
    // End of input means going back, even halfway through an entry.
    if (!read_word(chinese) || chinese == "0" || !read_word(english)) {
      clear_screen();
      return 0;
    }
    if (table_full()) {
      say("单词表已满（最多");
      say_number(kTableCapacity);
      say("个单词），该单词未添加");
      line_end();
    } else if (!file.append(english, chinese)) {
      say("添加失败！无法写入word.list文件，该单词未保存");
      line_end();
    } else {
      store_entry(english, chinese);
      say("添加大成功！");
      line_end();
    }
  }
}
