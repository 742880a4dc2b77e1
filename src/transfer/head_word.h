// What import stores as the English of a pair: an English word or phrase,
// never a part-of-speech mark, phonetics, a number or a list's mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether a head word at the start of its line is lower-cased when it is
// capitalised only there ("Sufficient" in a teacher's list), or kept as the
// file has it; a record of a word list, the learner's own, is taken as it
// stands, whatever it holds; so is a row of the program's own export, but for
// its phrases, which export writes with plain spaces.
enum class HeadCase { kAsWritten, kLineStart, kRecord, kExported };

// The English as word.list keeps it, or nothing when the UTF-8 text is no
// English word or phrase. A word is Latin letters, with ' - . inside
// ("T-shirt", "o'clock", "a.m.") and a closing . only after another . or in
// the few abbreviations phrases use ("sb.", "sth.", "etc."); a phrase is words
// with spaces of any kind between them. The words of a phrase are joined by
// one ideographic space U+3000, so that word.list, which splits at ASCII
// whitespace, keeps the phrase one token. Under kLineStart a first word
// written with one leading capital goes lower case, unless it is a name
// (days, months, languages and peoples: "Monday", "English").
std::optional<std::string> stored_english(std::string_view text, HeadCase head_case);
