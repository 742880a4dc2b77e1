// Reading a line of a plain-text vocabulary list, the shape word books and
// study sites print: "12. abandon [əˈbændən] v. 放弃，抛弃", "ability n. 能力",
// "apple 苹果", or the meaning first, "苹果 apple".
#pragma once

#include <string>
#include <string_view>

enum class LineShape {
  kPair,       // an English word and its meaning
  kBlank,      // nothing but spaces
  kNoChinese,  // a heading such as "Unit 3" or "A": no entry at all
  kPhrase,     // English of several words ("look forward to"), which word.list cannot hold
  kNoEnglish,  // Chinese, but no English word to go with it
};

struct VocabularyLine {
  LineShape shape = LineShape::kBlank;
  std::string english;     // the head word; for kPhrase, the whole phrase
  std::string meaning;     // from the part-of-speech marks on, spaces as they were
  bool phonetics = false;  // phonetics were found and left out
};

// The line is UTF-8 without its line break. In order it may hold: a number
// ("12.", "12、", "12)", "(12)"), the English head word, phonetics ("[...]",
// "/.../", or a run of IPA letters), part-of-speech marks ("n.", "vt.",
// "n./v.", "adj.&adv." ...), then the meaning, which keeps the marks. Plain
// separators between word and meaning ("-", ":", "=") are dropped. Other
// English words before the meaning make the line a phrase.
VocabularyLine read_vocabulary_line(std::string_view line);

// Whether a whole field is phonetics: "[...]", "/.../" or a run of IPA
// letters, without Chinese.
bool is_phonetics(std::string_view field);

// Whether a token is one or more part-of-speech marks: "n.", "vt.", "n./v.",
// "adj.&adv.".
bool is_part_of_speech(std::string_view token);

// Whether a field is a number alone, such as a list's entry number ("12", "12.").
bool is_entry_number(std::string_view field);
