// Telling the English word from its meaning. Without named columns a row
// needs exactly one field with Chinese characters (the meaning) and exactly
// one without (the English word); the empty fields between do not count.
#include "transfer/pair_rules.h"

#include "text/tokenizer.h"
#include "text/utf8.h"

namespace {

// Spaces a learner cannot tell from a plain one, besides the ASCII whitespace.
bool is_space(char32_t code) {
  return code < 0x80 ? is_blank(static_cast<int>(code))
                     : code == 0xa0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200a) ||
                           code == 0x202f || code == 0x205f || code == 0x3000;
}

bool holds_space(std::string_view text) {
  while (!text.empty()) {
    const CodePoint point = decode_utf8(text);
    if (is_space(point.code)) return true;
    text.remove_prefix(point.length);
  }
  return false;
}

bool holds_blank(std::string_view text) {
  for (char byte : text)
    if (is_blank(static_cast<unsigned char>(byte))) return true;
  return false;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

Pair checked(std::string_view english, std::string_view meaning) {
  Pair pair;
  if (english.empty()) {
    pair.refusal = Refusal::kNoEnglish;
  } else if (meaning.empty()) {
    pair.refusal = Refusal::kNoMeaning;
  } else if (holds_space(english)) {
    pair.refusal = Refusal::kSpaceInEnglish;
  } else if (holds_blank(meaning)) {
    pair.refusal = Refusal::kBlankInMeaning;
  } else if (english.size() > kMaxWordBytes || meaning.size() > kMaxWordBytes) {
    pair.refusal = Refusal::kTooLong;
  } else {
    pair.english = english;
    pair.meaning = meaning;
  }
  return pair;
}

}  // namespace

bool is_han(char32_t code) {
  return (code >= 0x3400 && code <= 0x4dbf) || (code >= 0x4e00 && code <= 0x9fff) ||
         (code >= 0xf900 && code <= 0xfaff) || (code >= 0x20000 && code <= 0x323af) ||
         code == 0x3007;
}

bool holds_chinese(std::string_view text) {
  while (!text.empty()) {
    const CodePoint point = decode_utf8(text);
    if (is_han(point.code)) return true;
    text.remove_prefix(point.length);
  }
  return false;
}

Pair pick_pair(const std::vector<std::string>& fields, const Columns& columns) {
  bool any = false;
  for (const std::string& field : fields) any = any || !trimmed(field).empty();
  if (!any) {
    Pair pair;
    pair.blank = true;
    return pair;
  }
  if (columns.by_position) {
    const auto at = [&fields](std::size_t column) {
      return column < fields.size() ? trimmed(fields[column]) : std::string_view();
    };
    return checked(at(columns.english), at(columns.meaning));
  }
  std::string_view english;
  std::string_view meaning;
  int english_fields = 0;
  int meaning_fields = 0;
  for (const std::string& field : fields) {
    const std::string_view text = trimmed(field);
    if (text.empty()) continue;
    if (holds_chinese(text)) {
      meaning = text;
      ++meaning_fields;
    } else {
      english = text;
      ++english_fields;
    }
  }
  Pair pair;
  if (meaning_fields > 1) {
    pair.refusal = Refusal::kSeveralMeanings;
  } else if (english_fields > 1) {
    pair.refusal = Refusal::kSeveralEnglish;
  } else {
    return checked(english, meaning);
  }
  return pair;
}

bool read_column_names(const std::vector<std::string>& fields, bool others_allowed,
                       Columns& columns) {
  // u8: the names are compared with UTF-8 fields even where texts are compiled to GBK.
  static const char* const kEnglishNames[] = {"english", "word", u8"英文", u8"单词", u8"英语"};
  static const char* const kMeaningNames[] = {"chinese", "meaning", u8"中文",
                                              u8"释义",  u8"意思",  u8"中文意思"};
  const auto named = [](const std::string& name, const auto& names) {
    for (const char* candidate : names)
      if (name == candidate) return true;
    return false;
  };
  Columns found;
  bool english = false;
  bool meaning = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string name = lowered(trimmed(fields[i]));
    if (name.empty()) continue;
    if (!english && named(name, kEnglishNames)) {
      found.english = i;
      english = true;
    } else if (!meaning && named(name, kMeaningNames)) {
      found.meaning = i;
      meaning = true;
    } else if (!others_allowed) {
      return false;
    }
  }
  if (!english || !meaning) return false;
  found.by_position = true;
  columns = found;
  return true;
}
