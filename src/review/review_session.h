// A review session, once the command line has read its options and the time
// and loaded the deck (review/deck_loading.h).
#pragma once

#include <functional>

#include "console/outcome.h"
#include "review/deck.h"
#include "review/options.h"

// One review session on the console, started at now, each answer timed by
// clock and appended to word.history on disk. Fails, with its line, when an
// answer could not be kept; the session then ends after its closing lines.
Outcome run_review(Disk& disk, const TableView& table, Deck& deck, const ReviewOptions& options,
                   Seconds now, const std::function<Seconds()>& clock, int new_today);
