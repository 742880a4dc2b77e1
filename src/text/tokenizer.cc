// Splitting a byte source into words, with a bound on what is kept.
#include "text/tokenizer.h"

// Reads one byte past the blanks and gives it back, so the next get() returns it again. At the end
// of the source it returns -1 and gives nothing back.
int peek_past_blanks(ByteSource& source) {
  int byte = source.get();
  while (byte >= 0 && is_blank(byte)) byte = source.get();
  if (byte >= 0) source.unget(byte);
  return byte;
}

WordStatus read_word_from(ByteSource& source, std::string& word) {
  // Peeking first means a source holding only blanks ends here, before word is cleared.
  if (peek_past_blanks(source) < 0) return WordStatus::kEnded;
  word.clear();
  const BoundedRun run = take_bounded(source, source.get(), word, is_blank);
  // The blank that ended the run goes back to the source, so it stays unread. At the end of the
  // source there is nothing to give back.
  if (run.stopped_at >= 0) source.unget(run.stopped_at);
  return run.too_long ? WordStatus::kTooLong : WordStatus::kWord;
}

// Trims only the C-locale blanks of is_blank; trim_spaces also trims Unicode spaces.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && is_blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}
