// The meaning of a bare English word (a list's line or row without Chinese)
// taken from the dictionary, which is opened only when such a word comes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "word_store/disk.h"

class DictionaryMeanings {
 public:
  explicit DictionaryMeanings(Disk& disk) : disk_(disk) {}
  ~DictionaryMeanings();

  enum class Found { kMeaning, kUnknown, kNoDictionary };
  // The stored meaning of the word's own entry (UTF-8).
  Found meaning_of(std::string_view english, std::string& meaning);
  // Up to five close spellings of a word the dictionary does not have.
  std::vector<std::string> close_to(std::string_view english);
  // The line saying why the dictionary cannot be used, after kNoDictionary.
  const std::string& problem() const { return problem_; }

 private:
  bool open();

  Disk& disk_;
  bool tried_ = false;
  std::unique_ptr<Dictionary> dictionary_;
  std::string path_;
  std::string problem_;
};

// Whether a field is one bare English word the dictionary may know: ASCII
// letters, two or more, with hyphens or apostrophes inside.
bool is_bare_word(std::string_view field);
