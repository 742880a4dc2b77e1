// One place shows a word's notes, whatever wrote them.
#include "review/word_notes_shown.h"

#include "text/encoding.h"
#include "text/printable.h"
#include "text/utf8.h"

namespace {

// A note in the list's encoding: a character GBK lacks (most of the phonetic
// alphabet) as '?', the rest as it is.
std::string in_list_text(std::string_view note) {
  if (const auto whole = utf8_to_list_text(note)) return *whole;
  std::string text;
  for (std::string_view character : utf8_characters(note))
    text += utf8_to_list_text(character).value_or("?");
  return text;
}

}  // namespace

std::vector<std::string> notes_shown(const WordNotes& notes, std::string_view english) {
  std::vector<std::string> lines;
  const auto found = notes.find(notes_key(english));
  if (found == notes.end()) return lines;
  for (const std::string& note : found->second)
    lines.push_back("  " + printable(in_list_text(note)));
  return lines;
}
