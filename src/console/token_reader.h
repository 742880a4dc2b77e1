// Whitespace-delimited tokens from a stdio stream: both the console's word
// entry and the word-list file are read this way.
#pragma once

#include <cstdio>
#include <string>

// The whitespace of the C locale: space, tab, line feed, carriage return,
// vertical tab, form feed.
inline bool is_blank(int byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// Skips whitespace, then reads bytes up to the next whitespace, which stays
// unread. Returns false at end of stream, leaving out untouched.
bool read_token(std::FILE* in, std::string& out);

// Skips whitespace and returns the next byte without taking it (EOF at the end).
int peek_past_blanks(std::FILE* in);
