// Reading and appending word.notes.
#include "word_store/word_notes.h"

#include <memory>

#include "text/ascii_case.h"
#include "text/phrase_text.h"
#include "text/utf8.h"
#include "word_store/word_list_file.h"

std::string notes_key(std::string_view english) { return ascii_lower(phrase_shown(english)); }

std::string notes_line(std::string_view english, std::string_view note) {
  std::string line = phrase_shown(english);
  line += '\t';
  // Only the note is scrubbed, so one note stays one line and its first tab stays the separator;
  // the English is written as phrase_shown gives it.
  for (char c : note) line += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  line += '\n';
  return line;
}

WordNotes read_word_notes(Disk& disk) {
  WordNotes notes;
  // What could be read is used, whatever stopped the reading.
  std::string text;
  (void)read_file_text(disk, kNotesName, static_cast<std::size_t>(kMaxNotesBytes), &text);
  std::string_view rest = without_byte_order_mark(text);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line break takes the rest of the text.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
    const std::string_view note = line.substr(tab + 1);
    // Only the first tab splits, so later tabs stay in the note. Empty notes are dropped, and
    // words differing only in ASCII case share a key.
    if (!note.empty()) notes[notes_key(line.substr(0, tab))].emplace_back(note);
  }
  return notes;
}

bool append_word_notes(Disk& disk, std::string_view lines, int* error) {
  FileStatus status;
  *error = 0;
  // word.list is locked read-only before word.notes is locked, and word.list must already exist.
  const std::unique_ptr<AppendFile> list =
      disk.lock(kWordListName, IfMissing::kFail, Access::kReadOnly, &status);
  if (!list) {
    *error = status.error_number;
    return false;
  }
  const std::unique_ptr<AppendFile> notes =
      disk.lock(kNotesName, IfMissing::kCreate, Access::kReadWrite, &status);
  if (!notes) {
    *error = status.error_number;
    return false;
  }
  // A last line an editor left without its line break would swallow the first note.
  std::string text(lines);
  const long long size = notes->size();
  char last = '\n';
  // An empty file keeps last as a line break, so nothing is put in front. For example, a file
  // ending in apple, a tab and x gets a line break before the new lines.
  if (size < 0 || (size > 0 && notes->read_at(size - 1, &last, 1) != 1)) {
    *error = notes->error();
    return false;
  }
  if (last != '\n') text.insert(0, "\n");
  if (!notes->append_synced(text)) {
    *error = notes->error();
    return false;
  }
  return true;
}
