// What both commands do first: read word.settings and word.list, and replay
// word.history.
#pragma once

#include <memory>

#include "console/outcome.h"
#include "review/deck.h"
#include "review/settings.h"

// Fills deck and summary. A problem that stops the command ends the outcome as
// failed with its line; words left out and damaged history lines only add a
// warning line.
// table, empty when handed in, is loaded here from word.list on disk and must
// outlive the deck; the schedules count the learner's days that days gives.
Outcome load_deck(Disk& disk, WordTable& table, Direction direction, double desired_retention,
                  Seconds now, const LearnerDays& days, std::unique_ptr<Deck>& deck,
                  ReplaySummary& summary);

// Reads word.settings into kept. A file there that cannot be read ends the
// outcome as failed with its line; lines not understood only add a warning.
Outcome load_settings(Disk& disk, ReviewSettings& kept);
// Keeps the settings given in word.settings (see update_settings_file). When
// they cannot be written, the outcome holds a warning: the session goes on
// with them all the same.
Outcome keep_settings(Disk& disk, const ReviewSettings& given);
