// Meanings from the dictionary for bare words in an import.
#include "transfer/dictionary_meanings.h"

#include "dictionary/close_spellings.h"
#include "dictionary/dictionary_location.h"
#include "dictionary/entry_text.h"

DictionaryMeanings::~DictionaryMeanings() = default;

// tried_ makes the open happen once: a missing dictionary is not looked for again for every bare
// word, and problem_ keeps the first reason.
bool DictionaryMeanings::open() {
  if (!tried_) {
    tried_ = true;
    FileStatus status = {FileStatus::Kind::kMissing};
    dictionary_ = open_dictionary(disk_, &status, &path_);
    if (!dictionary_) problem_ = dictionary_problem(status, path_);
  }
  return dictionary_ != nullptr;
}

DictionaryMeanings::Found DictionaryMeanings::meaning_of(std::string_view english,
                                                         std::string& meaning) {
  if (!open()) return Found::kNoDictionary;
  DictionaryFind found;
  // A lookup that fails is taken as a damaged file: the dictionary is dropped while tried_ stays
  // set, so open() and every later call report kNoDictionary.
  if (!dictionary_->find(english, found)) {
    problem_ = dictionary_problem({FileStatus::Kind::kDamaged}, path_);
    dictionary_.reset();
    return Found::kNoDictionary;
  }
  // "China" before "china" when the learner wrote "China".
  for (const DictionaryEntry& entry : found.entries) {
    // The comparison is exact, case included; if several entries match, the last one's meaning is
    // kept.
    if (entry.word == english) meaning = stored_meaning(entry);
  }
  // With no exact match, the first entry found gives the meaning.
  if (meaning.empty() && !found.entries.empty()) meaning = stored_meaning(found.entries.front());
  return meaning.empty() ? Found::kUnknown : Found::kMeaning;
}

std::vector<std::string> DictionaryMeanings::close_to(std::string_view english) {
  if (!open()) return {};
  return close_spellings(*dictionary_, english, 5);
}

// The size is in bytes, from 2 to 64: "e-mail" and "don't" pass, "A" and "-ab" do not, and "café"
// fails because é is not an ASCII letter.
bool is_bare_word(std::string_view field) {
  // A letter alone is a heading ("A"), not a word.
  if (field.size() < 2 || field.size() > 64) return false;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(field.front()) || !letter(field.back())) return false;
  for (char c : field) {
    if (!letter(c) && c != '-' && c != '\'') return false;
  }
  return true;
}
