// The texts about word.list that the dialogue and the commands both show,
// each spelt here once; callers add what follows it ("，该单词未添加"...).
#pragma once

#include <string>
#include <string_view>

std::string list_missing_text();     // 找不到word.list文件（单词表）
std::string list_unreadable_text();  // word.list文件存在但无法读取
// word.list文件已损坏（有单词超过N字节）
std::string list_damaged_text();
// 单词表已满（最多N个单词）
std::string list_full_text();
// word.list的最后一个单词“word”没有中文意思，请先修正word.list文件; word is
// shown as given, so the caller makes it printable where it must.
std::string dangling_word_text(std::string_view word);
