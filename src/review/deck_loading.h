// What both commands do first: read word.list, then replay word.history.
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
