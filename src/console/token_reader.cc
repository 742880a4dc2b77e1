// Tokenising shared by the console and the word-list reader, so a word typed
// at the console and the same word read back from the file split identically.
#include "console/token_reader.h"

int peek_past_blanks(std::FILE* in) {
  int byte = std::getc(in);
  while (byte != EOF && is_blank(byte)) byte = std::getc(in);
  if (byte != EOF) std::ungetc(byte, in);
  return byte;
}

bool read_token(std::FILE* in, std::string& out) {
  if (peek_past_blanks(in) == EOF) return false;
  out.clear();
  int byte = std::getc(in);
  while (byte != EOF && !is_blank(byte)) {
    out.push_back(static_cast<char>(byte));
    byte = std::getc(in);
  }
  if (byte != EOF) std::ungetc(byte, in);
  return true;
}
