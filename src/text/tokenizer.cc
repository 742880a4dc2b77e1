// Splitting a byte source into words, with a bound on what is kept.
#include "text/tokenizer.h"

int peek_past_blanks(ByteSource& source) {
  int byte = source.get();
  while (byte >= 0 && is_blank(byte)) byte = source.get();
  if (byte >= 0) source.unget(byte);
  return byte;
}

WordStatus read_word_from(ByteSource& source, std::string& word) {
  if (peek_past_blanks(source) < 0) return WordStatus::kEnded;
  word.clear();
  bool too_long = false;
  int byte = source.get();
  while (byte >= 0 && !is_blank(byte)) {
    if (!too_long) {
      if (word.size() == kMaxWordBytes) {
        too_long = true;
        std::string().swap(word);
      } else {
        word.push_back(static_cast<char>(byte));
      }
    }
    byte = source.get();
  }
  if (byte >= 0) source.unget(byte);
  return too_long ? WordStatus::kTooLong : WordStatus::kWord;
}
