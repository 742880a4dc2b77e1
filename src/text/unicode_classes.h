// The classes of Unicode characters the program tells apart in outside text:
// Chinese (Han) characters, spaces of every kind, line breaks, invisible
// format characters and control characters. Text is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A Latin letter: ASCII, Latin-1 and Latin Extended-A and B ("é", "ø"), not
// the signs × and ÷ among them.
bool is_latin_letter(char32_t code);

// An ASCII digit.
bool is_ascii_digit(char32_t code);

// A Chinese (Han) character: the unified ideographs and their extensions,
// the compatibility ideographs, and 〇.
bool is_han(char32_t code);

// The ASCII whitespace, and the spaces a learner cannot tell from a plain one
// (no-break, ideographic and the like).
bool is_space(char32_t code);

// A line feed, carriage return, line separator or paragraph separator.
bool is_line_break(char32_t code);

// An invisible format character web pages leave behind: soft hyphens,
// zero-width spaces, word joiners, byte order marks and direction marks,
// embeddings, overrides and isolates. A learner could not type them, and an
// override turns round what the terminal shows. The zero-width joiner is
// none: it is part of emoji.
bool is_invisible(char32_t code);

// A control character: C0, DEL or C1. Sent to a terminal such a character
// can move the cursor, clear the screen or change the title.
bool is_control(char32_t code);

// The length in bytes of the control character text starts with, C1 ones
// as UTF-8; 0 when it starts with none.
std::size_t control_length(std::string_view text);

// Whether the text holds a Chinese (Han) character.
bool holds_chinese(std::string_view text);

// Whether the text holds a space of any kind.
bool holds_space(std::string_view text);

// Whether the text holds a control character no word may hold: one other
// than tab, line feed and carriage return (which are whitespace).
bool holds_control_character(std::string_view text);

// The text without its invisible format characters.
std::string without_invisible(std::string_view text);

// Drops spaces of any kind and line breaks from both ends. The vertical tab
// and form feed stay, as control characters.
std::string_view trim_spaces(std::string_view text);

// Spaces in the sense of trim_spaces.
bool is_trimmed_space(char32_t code);
