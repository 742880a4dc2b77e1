// Grading an English word typed by the learner against the right one.
#pragma once

#include <string>
#include <string_view>

#include "review/fsrs.h"

// What kept a near miss from being right.
enum class Miss {
  kNone,           // exactly right, or plainly wrong
  kLetterCase,     // the same letters in another case
  kWrongLetter,    // one letter replaced
  kMissingLetter,  // one letter left out
  kExtraLetter,    // one letter too many
};

struct TypedGrade {
  Grade grade;  // kGood, kHard for a near miss, else kAgain
  Miss miss;
  int position;        // the 1-based character where the near miss is
  std::string letter;  // the right letter there, or for kExtraLetter the extra one
};

// typed and right are UTF-8; a typed answer that is not is simply wrong.
// A near miss differs only in letter case, or, in a word of 4 or more
// characters, by one character inserted, left out or replaced.
TypedGrade grade_typed(std::string_view typed, std::string_view right);
