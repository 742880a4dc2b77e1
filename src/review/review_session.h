// A review session, once the command line has read its options and the time
// and loaded the deck (review/deck_loading.h).
#pragma once

#include <functional>
#include <string_view>

#include "console/outcome.h"
#include "review/deck.h"
#include "review/options.h"

// Starts a word (UTF-8) being heard and returns at once.
using SpeakWord = std::function<void(std::string_view)>;

// One review session on the console, started at now, each answer timed by
// clock and appended to word.history on disk. Words are heard through speak:
// in listen always, in ce and ec with the speak option; it may be empty when
// there is no voice for --speak. Fails, with its line, when an answer could
// not be kept; the session then ends after its closing lines.
Outcome run_review(Disk& disk, const TableView& table, Deck& deck, const ReviewOptions& options,
                   Seconds now, const std::function<Seconds()>& clock, int new_today,
                   const SpeakWord& speak);
