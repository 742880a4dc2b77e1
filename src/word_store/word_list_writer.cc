// Writing the word list: creating it and appending records.
#include <string>

#include "word_store/word_list_file.h"

bool create_word_list() {
  std::string header(kVersion);
  header += '\n';
  return create_new_file(kWordListName, header);
}

WordListAppender::WordListAppender() : file_(kWordListName) {}

bool WordListAppender::append(const std::string& english, const std::string& chinese) {
  // Each record starts on a line of its own and has no line break after it.
  std::string record;
  record.reserve(english.size() + chinese.size() + 2);
  record += '\n';
  record += english;
  record += ' ';
  record += chinese;
  return file_.append(record);
}
