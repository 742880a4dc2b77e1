// Whitespace-delimited tokens, from a stdio stream or from memory: the
// console's word entry and the word-list file split text the same way.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// The whitespace of the C locale: space, tab, line feed, carriage return,
// vertical tab, form feed.
inline bool is_blank(int byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// Skips whitespace, then reads bytes up to the next whitespace, which stays
// unread. Returns false at end of stream, leaving out untouched.
bool read_token(std::FILE* in, std::string& out);

// Skips whitespace and returns the next byte without taking it (EOF at the end).
int peek_past_blanks(std::FILE* in);

// The same split over bytes already in memory: takes the next token off the
// front of [*cursor, end). Inline because loading a long word list runs it for
// every byte.
inline bool next_token(const char** cursor, const char* end, std::string_view& token) {
  const char* p = *cursor;
  while (p != end && is_blank(static_cast<unsigned char>(*p))) ++p;
  if (p == end) return false;
  const char* start = p;
  while (p != end && !is_blank(static_cast<unsigned char>(*p))) ++p;
  token = std::string_view(start, static_cast<std::size_t>(p - start));
  *cursor = p;
  return true;
}
