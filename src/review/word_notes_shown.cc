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

// A note is a phonetics or a sentence; a line edited by hand past this would
// bury the answer under it, so it is cut here.
constexpr std::size_t kMaxNoteCharacters = 200;

std::string_view cut_note(std::string_view note, bool* cut) {
  const std::vector<std::string_view> characters = utf8_characters(note);
  *cut = characters.size() > kMaxNoteCharacters;
  if (!*cut) return note;
  const std::string_view last = characters[kMaxNoteCharacters - 1];
  return note.substr(0, static_cast<std::size_t>(last.data() - note.data()) + last.size());
}

}  // namespace

std::vector<std::string> notes_shown(const WordNotes& notes, std::string_view english) {
  std::vector<std::string> lines;
  const auto found = notes.find(notes_key(english));
  if (found == notes.end()) return lines;
  for (const std::string& note : found->second) {
    bool cut = false;
    std::string shown = std::string(cut_note(note, &cut));
    if (cut) shown += u8"…";
    lines.push_back("  " + printable(in_list_text(shown)));
  }
  return lines;
}
