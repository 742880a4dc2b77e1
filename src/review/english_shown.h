// The English of a record as review and stats show it: a phrase, kept in
// word.list with ideographic spaces, with plain ones; control characters as '?'.
#pragma once

#include <string>

std::string english_shown(const std::string& list_english);
