// One spelling of a phrase on screen for every command that shows words.
#include "review/english_shown.h"

#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/printable.h"

std::string english_shown(const std::string& list_english) {
  const std::optional<std::string> utf8 = list_text_to_utf8(list_english);
  if (!utf8) return printable(list_english);
  return printable(utf8_to_list_text(phrase_shown(*utf8)).value_or(list_english));
}

std::string utf8_shown(std::string_view utf8) {
  return printable(utf8_to_list_text(utf8).value_or("?"));
}

std::string word_shown(const word& entry) {
  return english_shown(entry.english) + " " + printable(entry.chinese);
}
