// Telling the English word from its meaning. Without named columns a row
// needs exactly one field with Chinese characters (the meaning) and exactly
// one without (the English word); the empty fields between do not count.
#include "transfer/pair_rules.h"

#include "text/tokenizer.h"

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && is_blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool holds_space(std::string_view text) {
  std::size_t at = 0;
  char32_t code;
  while (next_code_point(text, at, code))
    if (is_space(code)) return true;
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

bool next_code_point(std::string_view text, std::size_t& at, char32_t& code) {
  if (at >= text.size()) return false;
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  if (at + length > text.size()) length = text.size() - at;
  code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
  for (std::size_t i = 1; i < length; ++i)
    code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
  at += length;
  return true;
}

bool is_space(char32_t code) {
  return code < 0x80 ? is_blank(static_cast<int>(code))
                     : code == 0xa0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200a) ||
                           code == 0x202f || code == 0x205f || code == 0x3000;
}

bool is_han(char32_t code) {
  return (code >= 0x3400 && code <= 0x4dbf) || (code >= 0x4e00 && code <= 0x9fff) ||
         (code >= 0xf900 && code <= 0xfaff) || (code >= 0x20000 && code <= 0x323af) ||
         code == 0x3007;
}

bool holds_chinese(std::string_view text) {
  std::size_t at = 0;
  char32_t code;
  while (next_code_point(text, at, code))
    if (is_han(code)) return true;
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
