// What both commands do first: read word.list and replay word.history.
#pragma once

#include <memory>

#include "console/outcome.h"
#include "review/deck.h"

// Fills deck and summary. A problem that stops the command ends the outcome as
// failed with its line; words left out and damaged history lines only add a
// warning line.
// The table is the process-wide one, loaded here from word.list on disk.
Outcome load_deck(Disk& disk, Direction direction, double desired_retention, Seconds now,
                  std::unique_ptr<Deck>& deck, ReplaySummary& summary);
