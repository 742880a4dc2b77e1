// What is made of a dictionary entry: the meaning word.list stores, the exam
// books by name, and the kinds of an inflected form in Chinese.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"

// The meaning as word.list stores it, short enough to be a prompt: the first
// two parts of speech with their first three meanings each, no spaces
// ("vt.放弃,抛弃,遗弃；n.放任,无拘束,狂热"); field-label lines ("[经] ...")
// are left out.
std::string stored_meaning(const DictionaryEntry& entry);

struct ExamBook {
  char letter;            // its mark in the dictionary file
  std::string_view tag;   // "cet4"
  std::string_view name;  // "四级"
};

// The eight books in the order learners meet them: 中考 高考 四级 六级 考研 托福 雅思 GRE.
const std::vector<ExamBook>& exam_books();
// A book by its tag or Chinese name; null for another name.
const ExamBook* find_exam_book(std::string_view name);
// "四级 六级 考研" for the entry's books, in the order above.
std::string book_names(std::string_view letters);

// "过去式/过去分词" for the kinds "pd".
std::string inflection_names(std::string_view kinds);
