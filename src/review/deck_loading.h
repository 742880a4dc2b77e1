// What both commands do first: read word.list, then replay word.history; and
// how they tell what went wrong.
#pragma once

#include <memory>

#include "review/deck.h"

// Fills deck and summary and returns 0; on a problem that stops the command
// it prints its line on standard error and returns the exit status. Damaged
// history lines only get a warning.
int load_deck(Direction direction, double desired_retention, Seconds now,
              std::unique_ptr<Deck>& deck, ReplaySummary& summary);

// A line on standard error, after what the console has so far.
void tell_error(const std::string& line);

// Sends out what the command printed. False, after a line on standard error,
// when standard output did not take it all (a full disk, a closed pipe): a
// command whose output was lost has not done its job.
bool finish_output();
