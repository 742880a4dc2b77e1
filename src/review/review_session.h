// A review session, once the command line has read its options and the time
// and loaded the deck (review/deck_loading.h).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/outcome.h"
#include "review/deck.h"

// How a session paces itself: the settings given or kept, or the defaults.
struct ReviewPace {
  int new_limit;  // new words a learner's day
  int max_due;    // due words a session, the most overdue first
};

// Starts a word (UTF-8) being heard and returns at once.
using SpeakWord = std::function<void(std::string_view)>;

// How a session hears words; every part is empty when none is to be heard
// (ce and ec without --speak, or no voice for it).
struct Hearing {
  SpeakWord speak;
  // Once the session's first word has been given to speak: the line that
  // says why no sound is coming, when none is and the session cannot go on
  // without it; none otherwise.
  std::function<std::optional<std::string>()> silence;
  // Whether two words (UTF-8) sound the same.
  std::function<bool(std::string_view, std::string_view)> sound_alike;
};

// The IPA of a word (UTF-8), empty when none is known.
using WordPhonetics = std::function<std::string(std::string_view)>;

// One review session on the console, started at now, each answer timed by
// clock and appended to word.history on disk, words heard through hearing.
// The IPA from phonetics is shown with the English in ec and with the answer
// in ce and listen. Fails, with its line, when an answer could not be kept
// (the session then ends after its closing lines) or when hearing's silence
// says so, before any answer. With mistakes, the session asks those words of
// the deck in that order instead of the due and new ones. `!` at a prompt
// marks the word known in word.known, ungraded.
Outcome run_review(Disk& disk, const TableView& table, Deck& deck, Direction direction,
                   const ReviewPace& pace, Seconds now, const std::function<Seconds()>& clock,
                   int new_today, const Hearing& hearing, const WordPhonetics& phonetics,
                   const std::vector<std::size_t>* mistakes = nullptr);
