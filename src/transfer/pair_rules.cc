// Telling the English word from its meaning. Without named columns a row
// needs exactly one field with Chinese characters (the meaning) and exactly
// one without (the English word); the empty fields between do not count.
#include "transfer/pair_rules.h"

#include <optional>
#include <utility>

#include "text/ascii_case.h"
#include "text/tokenizer.h"
#include "text/unicode_classes.h"
#include "transfer/meaning_spaces.h"
#include "transfer/vocabulary_line.h"

namespace {

// A column is left out when its bit is set in left_out or phonetics: column 2 with left_out 1u <<
// 2 gives (4 >> 2) & 1 = 1. Columns from 32 on have no bit and are never left out.
bool is_left_out(const Columns& columns, std::size_t column) {
  return column < 32 && ((columns.left_out | columns.phonetics) >> column & 1) != 0;
}

Pair checked(std::string_view english_field, std::string_view part_of_speech,
             std::string_view meaning_field, HeadCase head_case) {
  // The owned strings hold the text the trimmed views point into, so they must live as long as
  // english and meaning.
  const std::string english_text = without_invisible(english_field);
  const std::string meaning_text = without_invisible(meaning_field);
  const std::string_view english = trim_spaces(english_text);
  const std::string_view meaning = trim_spaces(meaning_text);
  Pair pair;
  // English is checked first, so a row empty on both sides is refused for its English.
  if (english.empty()) {
    pair.refusal = Refusal::kNoEnglish;
    return pair;
  }
  if (meaning.empty()) {
    pair.refusal = Refusal::kNoMeaning;
    return pair;
  }
  // A part of speech goes in front with one space and counts toward the length: "v." and "放弃, 抛弃"
  // make "v. 放弃, 抛弃" before the spaces are folded.
  std::string whole(part_of_speech);
  if (!whole.empty()) whole += ' ';
  whole += meaning;
  std::optional<std::string> stored;
  // Control characters are looked for before length, so an overlong field that also holds one is
  // refused for the control character.
  if (holds_control_character(english) || holds_control_character(whole)) {
    pair.refusal = Refusal::kControlCharacter;
  } else if (english.size() > kMaxWordBytes || whole.size() > kMaxWordBytes) {
    pair.refusal = Refusal::kTooLong;
  } else if (!(stored = stored_english(english, head_case))) {
    pair.refusal = Refusal::kNotEnglish;
  } else {
    pair.english = std::move(*stored);
    pair.meaning = fold_meaning_spaces(senses_apart(whole));
  }
  return pair;
}

}  // namespace

Pair pick_pair(const std::vector<std::string>& fields, const Columns& columns) {
  bool any = false;
  // Left-out columns do not count, so a row holding only phonetics or tags is blank, not refused.
  for (std::size_t i = 0; i < fields.size(); ++i)
    any = any || (!is_left_out(columns, i) && !trim_spaces(fields[i]).empty());
  if (!any) {
    Pair pair;
    pair.blank = true;
    return pair;
  }
  if (columns.by_position) {
    const auto at = [&fields](std::size_t column) {
      // A row shorter than the named columns reads its missing fields as empty, which checked then
      // refuses as no English or no meaning.
      return column < fields.size() ? trim_spaces(fields[column]) : std::string_view();
    };
    std::string_view english = at(columns.english);
    std::string_view meaning = at(columns.meaning);
    // Under side names a row written Chinese then English is read the other way: with Front and
    // Back, "苹果", "apple" gives apple as the English.
    if (columns.either_way && holds_chinese(english) && !holds_chinese(meaning))
      std::swap(english, meaning);
    Pair pair = checked(english, at(columns.part_of_speech), meaning, columns.head_case);
    // The first phonetics column among the first 32 that holds text gives the pair's phonetics.
    for (std::size_t i = 0; i < fields.size() && i < 32; ++i)
      if ((columns.phonetics >> i & 1) != 0 && !at(i).empty() && pair.phonetics.empty())
        pair.phonetics = at(i);
    return pair;
  }
  std::string_view english;
  std::string_view meaning;
  std::string_view part_of_speech;
  std::string_view phonetics;
  int english_fields = 0;
  int meaning_fields = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view text = trim_spaces(fields[i]);
    if (text.empty() || is_left_out(columns, i) || is_entry_number(text)) continue;
    // Chinese is looked for first, so a field with any Chinese is a meaning whatever else it
    // holds; only the first part-of-speech field is taken, and a second counts as English.
    if (holds_chinese(text)) {
      meaning = text;
      ++meaning_fields;
    } else if (is_phonetics(text)) {
      phonetics = text;
    } else if (part_of_speech.empty() && is_part_of_speech(text)) {
      part_of_speech = text;
    } else {
      english = text;
      ++english_fields;
    }
  }
  Pair pair;
  // Several meanings are reported before several English words. One field of each, or none, goes
  // to checked, which refuses the missing side: {"apple"} gives kNoMeaning.
  if (meaning_fields > 1) {
    pair.refusal = Refusal::kSeveralMeanings;
  } else if (english_fields > 1) {
    pair.refusal = Refusal::kSeveralEnglish;
  } else {
    pair = checked(english, part_of_speech, meaning, columns.head_case);
  }
  pair.phonetics = phonetics;
  return pair;
}

bool read_column_names(const std::vector<std::string>& fields, OtherNames others,
                       Columns& columns) {
  // u8: the names are compared with UTF-8 fields even where texts are compiled to GBK.
  static const char* const kEnglishNames[] = {
      "english", "word",   "words",  "term",   "front",  "vocabulary", "vocab", "headword",
      u8"英文",  u8"单词", u8"英语", u8"词汇", u8"生词", u8"英文单词", u8"正面"};
  static const char* const kMeaningNames[] = {
      "chinese",     "meaning", "meanings", "definition", "definitions", "back",
      "translation", u8"中文",  u8"释义",   u8"意思",     u8"中文意思",  u8"中文释义",
      u8"词义",      u8"解释",  u8"翻译",   u8"汉语",     u8"背面"};
  static const char* const kPhoneticNames[] = {"phonetic", "phonetics",  "pronunciation",
                                               "ipa",      u8"音标",     u8"发音",
                                               u8"读音",   u8"英式音标", u8"美式音标"};
  static const char* const kPartOfSpeechNames[] = {"pos", "part of speech", u8"词性"};
  static const char* const kLeftOutNames[] = {
      "tags",   "tag",     "deck",   "notetype", "note type", "guid",      "number",    "no",
      "no.",    "#",       "id",     "example",  "examples",  "sentence",  "sentences", "notes",
      "note",   "remarks", "audio",  "sound",    "level",     u8"标签",    u8"牌组",    u8"序号",
      u8"编号", u8"例句",  u8"备注", u8"笔记",   u8"级别",    u8"发音文件"};
  // Names of a card's sides, not of a language: a deck may ask the Chinese first.
  static const char* const kSideNames[] = {"front",       "back",   "term",  "definition",
                                           "definitions", u8"正面", u8"背面"};
  const auto named = [](std::string_view name, const auto& names) {
    for (const char* candidate : names)
      if (equals_ignoring_case(name, candidate)) return true;
    return false;
  };
  Columns found;
  bool english = false;
  bool meaning = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view name = trim_spaces(fields[i]);
    // Columns from 32 on get no bit: they cannot be left out or marked as phonetics.
    const std::uint32_t bit = i < 32 ? std::uint32_t{1} << i : 0;
    if (name.empty()) {
      found.left_out |= bit;
    } else if (!english && named(name, kEnglishNames)) {
      found.english = i;
      english = true;
    } else if (!meaning && named(name, kMeaningNames)) {
      found.meaning = i;
      meaning = true;
    } else if (named(name, kPhoneticNames)) {
      found.phonetics |= bit;
    } else if (found.part_of_speech == kNoColumn && named(name, kPartOfSpeechNames)) {
      found.part_of_speech = i;
    } else if (others == OtherNames::kAllowed || named(name, kLeftOutNames)) {
      found.left_out |= bit;
    } else {
      // A single name outside every list refuses the whole header when other names are not
      // allowed.
      return false;
    }
  }
  // Both columns are needed, and columns is written only below, so a refused header leaves it as
  // the caller passed it.
  if (!english || !meaning) return false;
  found.by_position = true;
  // Both named columns must carry side names: Front and Back qualify, 单词 and 释义 do not.
  found.either_way = named(trim_spaces(fields[found.english]), kSideNames) &&
                     named(trim_spaces(fields[found.meaning]), kSideNames);
  // Names say where the columns are, not how the file's words are read.
  found.head_case = columns.head_case;
  columns = found;
  return true;
}
