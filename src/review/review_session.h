// A review session, once the command line has read its options and the time,
// loaded the deck (review/deck_loading.h) and planned the session
// (review/session_plan.h): the driver that asks, grades and appends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/outcome.h"
#include "console/screen.h"
#include "review/deck.h"
#include "review/session_plan.h"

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

// One review session on screen, asking the words of plan in its order,
// each answer timed by clock and appended to word.history on disk, words
// heard through hearing. The IPA from phonetics is shown with the English in
// ec and with the answer in ce and listen. Fails, with its line, when an
// answer could not be kept (the session then ends after its closing lines)
// or when hearing's silence says so, before any answer. `!` at a prompt marks
// the word known in word.known, ungraded.
Outcome run_review(Screen& screen, Disk& disk, const TableView& table, Deck& deck,
                   const SessionPlan& plan, const std::function<Seconds()>& clock,
                   const Hearing& hearing, const WordPhonetics& phonetics);
