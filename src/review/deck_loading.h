// What both commands do first, read word.list and replay word.history, and
// last, make sure their output went out.
#pragma once

#include <memory>

#include "review/deck.h"
#include "review/settings.h"

// Fills deck and summary and returns 0; on a problem that stops the command
// it prints its line on standard error and returns the exit status. Damaged
// history lines only get a warning.
int load_deck(Direction direction, double desired_retention, Seconds now,
              std::unique_ptr<Deck>& deck, ReplaySummary& summary);

// Reads word.settings into kept and returns 0; a file there that cannot be
// read stops the command (a line on standard error, the exit status
// returned), lines not understood only get a warning.
int load_settings(ReviewSettings& kept);

// Sends out what the command printed. False, after a line on standard error,
// when standard output did not take it all (a full disk, a closed pipe): a
// command whose output was lost has not done its job.
bool finish_output();
