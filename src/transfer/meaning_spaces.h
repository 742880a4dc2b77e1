// The one rule for spaces and line breaks inside an imported meaning, so that
// it fits word.list, where whitespace separates words.
#pragma once

#include <string>
#include <string_view>

// A meaning as word.list can hold it, reading the same to a learner:
// - spaces and line breaks at either end go;
// - a run of spaces between two ASCII letters or digits ("make up") becomes
//   one ideographic space U+3000, which word.list keeps inside a word;
// - any other run of spaces goes ("v. 放弃, 抛弃" gives "v.放弃,抛弃");
// - a run holding a line break becomes "；", unless punctuation that already
//   separates (，,；;。.、：:！!？?) stands on either side of it, when it goes.
// Tabs count as spaces; other control characters are left for
// holds_control_character to refuse.
std::string fold_meaning_spaces(std::string_view text);
