// Reading a line of a plain-text vocabulary list, the shape word books and
// study sites print: "12. abandon [əˈbændən] v. 放弃，抛弃", "ability n. 能力",
// "apple 苹果", or the meaning first, "苹果 apple".
#pragma once

#include <string>
#include <string_view>

enum class LineShape {
  kPair,   // an English word or phrase and its meaning
  kBlank,  // nothing but spaces
  kHeading,  // a title, a unit or a page line ("Unit 3", "第 2 页", "— 1 —", "CET-6 核心词汇")
  kBareEnglish,  // an English word or phrase alone: a head word whose meaning may follow
  kSense,        // a part-of-speech mark and Chinese: another sense of the entry above
  kChineseOnly,  // Chinese alone: a wrapped meaning, the meaning under its head word, or a title
  kPhonetics,    // phonetics alone ("英 [əˈbɒlɪʃ] 美 [əˈbɑːlɪʃ]")
  kExample,      // an example sentence ("例：...", "e.g. ...", "He gave up. 他放弃了。")
  kNotEnglish,   // Chinese beside something in the English's place that is no English
};

struct VocabularyLine {
  LineShape shape = LineShape::kBlank;
  std::string english;    // for kPair and kBareEnglish, as word.list keeps it (head_word.h)
  std::string meaning;    // from the part-of-speech marks on, spaces as they were
  std::string phonetics;  // the phonetics found, as written, for the notes; empty if none
  std::string note;       // for kExample and kPhonetics: the line as written; for kPair: an
                          // example sentence written after the meaning, as written
};

// The line is UTF-8 without its line break. In order it may hold: a number
// ("12.", "12、", "12)", "(12)") or a mark of the list ("●", "▲", "※", "- " ...),
// the English head word or phrase, phonetics ("[...]", "/.../", or a run of
// IPA letters), part-of-speech marks ("n.", "vt.", "n./v.", "adj.&adv." ...),
// then the meaning, which keeps the marks. Plain separators between word and
// meaning ("-", ":", "=") are dropped. Ligatures and full-width letters are
// read as plain letters.
VocabularyLine read_vocabulary_line(std::string_view line);

// A meaning whose senses stand apart with spaces alone ("n. 酸 adj. 酸的")
// with "；" between them: a run of spaces between Chinese and a part-of-speech
// mark becomes one.
std::string senses_apart(std::string_view meaning);

// Whether a whole field is phonetics: "[...]", "/.../" or a run of IPA
// letters, without Chinese.
bool is_phonetics(std::string_view field);

// Whether a token is one or more part-of-speech marks: "n.", "vt.", "n./v.",
// "adj.&adv.".
bool is_part_of_speech(std::string_view token);

// Whether a field is a number alone, such as a list's entry number ("12", "12.").
bool is_entry_number(std::string_view field);
