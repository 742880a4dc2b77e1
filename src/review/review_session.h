// A review session, once the command line has read its options and the time
// and loaded the deck (review/deck_loading.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/outcome.h"
#include "review/deck.h"

// How a session paces itself: the settings given or kept, or the defaults.
struct ReviewPace {
  int new_limit;  // new words a learner's day
  int max_due;    // due words a session, the most overdue first
};

// Starts a word (UTF-8) being heard and returns at once.
using SpeakWord = std::function<void(std::string_view)>;

// The IPA of a word (UTF-8), empty when none is known.
using WordPhonetics = std::function<std::string(std::string_view)>;

// One review session on the console, started at now, each answer timed by
// clock and appended to word.history on disk. Words are heard through speak,
// which is empty when none is to be heard (ce and ec without --speak, or no
// voice for it). The IPA from phonetics is shown with the English in ec and
// with the answer in ce and listen. Fails, with its line, when an answer could not be kept; the
// session then ends after its closing lines.
Outcome run_review(Disk& disk, const TableView& table, Deck& deck, Direction direction,
                   const ReviewPace& pace, Seconds now, const std::function<Seconds()>& clock,
                   int new_today, const SpeakWord& speak, const WordPhonetics& phonetics);
