// word.known, beside word.list: the words the learner marked as known (`!` at
// a review prompt), never asked again in any direction. Plain UTF-8 text, one
// "english meaning" a line, editable by hand; lines starting with '#' are
// comments, and a line with the English alone stands for every meaning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "word_store/disk.h"

inline constexpr const char* kKnownName = "word.known";

struct KnownWord {
  std::string english;  // UTF-8
  std::string chinese;  // UTF-8; empty: any meaning
};

struct KnownWords {
  std::vector<KnownWord> words;  // in the file's order
  std::vector<int> bad_lines;    // 1-based numbers of lines that were not understood
};

KnownWords parse_known_words(std::string_view text);
// The text with a line for the word added (a comment saying what the file
// is heads a text that was empty); comments and hand edits stay.
std::string with_known_word(std::string_view text, std::string_view english,
                            std::string_view chinese);
// The text without the lines of that English; how many went in *removed.
std::string without_known_word(std::string_view text, std::string_view english, int* removed);

struct KnownFile {
  // kOk, kMissing or kUnreadable (also for a file too long to be read whole).
  FileStatus status = {FileStatus::Kind::kMissing};
  std::string text;  // the file as it is, empty when missing
};

KnownFile read_known_file(Disk& disk);
// Puts text in word.known whole, as word.settings is written. False, with
// why in *reason, when it could not be kept.
bool write_known_file(Disk& disk, std::string_view text, std::string* reason);

// Adds a line for the word to word.known (made if missing). False, with why
// in *reason, when it could not be kept.
bool add_known_word(Disk& disk, std::string_view english, std::string_view chinese,
                    std::string* reason);
// Takes the lines of that English out of word.known; how many in *removed
// (none: the file is left as it is). False, with why in *reason, when it
// could not be read or kept.
bool remove_known_word(Disk& disk, std::string_view english, int* removed, std::string* reason);
