// The shared texts about word.list.
#include "word_store/list_messages.h"

#include "text/tokenizer.h"
#include "word_store/word_table.h"

// The limits in these texts are built from kMaxWordBytes and kTableCapacity, so a changed constant
// changes the message with it.
std::string list_missing_text() { return "找不到word.list文件（单词表）"; }

std::string list_unreadable_text() { return "word.list文件存在但无法读取"; }

std::string list_damaged_text() {
  return "word.list文件已损坏（有单词超过" + std::to_string(kMaxWordBytes) + "字节）";
}

std::string list_full_text() {
  return "单词表已满（最多" + std::to_string(kTableCapacity) + "个单词）";
}

// The word goes between the quotation marks byte for byte; nothing here escapes or shortens it.
std::string dangling_word_text(std::string_view word) {
  return "word.list的最后一个单词“" + std::string(word) + "”没有中文意思，请先修正word.list文件";
}
