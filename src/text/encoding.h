// Converting text between the word list's own encoding and UTF-8. The word
// list, the dialogue and what the learner types share one encoding: UTF-8 on
// Linux and macOS, GBK (code page 936) on Windows. word.history, import and
// export speak UTF-8 everywhere, so they convert at their edges.
#pragma once

#include <optional>
#include <string>
#include <string_view>

bool is_valid_utf8(std::string_view text);

// GBK (code page 936) and UTF-8; nullopt when the text is not valid in the
// source encoding or holds a character the target cannot.
std::optional<std::string> gbk_to_utf8(std::string_view text);
std::optional<std::string> utf8_to_gbk(std::string_view text);

// The word list's encoding and UTF-8; nullopt as above.
std::optional<std::string> list_text_to_utf8(std::string_view text);
std::optional<std::string> utf8_to_list_text(std::string_view text);
// UTF-8 text to show in the word list's encoding: a character that encoding
// lacks (IPA in GBK), or bytes that are no UTF-8, become '?'.
std::string utf8_to_list_text_shown(std::string_view text);
// Whether that encoding is UTF-8 (else GBK), for a list from the other system.
bool list_text_is_utf8();
