// The texts that differ by direction, in one table: review's title and how-to
// line, the prompt of a word heard, and the name stats and the command line
// give a direction.
#pragma once

#include "review/history_line.h"

struct DirectionTexts {
  // What is shown and what is answered, "看中文写英文": the title of review
  // and stats, and what the command line says each direction is.
  const char* name;
  // The line under a session's counts: how to answer, skip and end.
  const char* how_to;
  // The question when no side of the word is shown; null when one is.
  const char* prompt;
};

const DirectionTexts& direction_texts(Direction direction);
