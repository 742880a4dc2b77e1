// The learner the plan simulates, read from the deck and word.history: the
// schedules, the words left to learn, their grade frequencies and their
// median time per answer.
#pragma once

#include "review/deck.h"
#include "review/study_plan.h"

// Gaps between answers longer than this are between sessions, not answers.
inline constexpr Seconds kLongestAnswer = 300;

// The deck has been replayed; the history is read again for the grades and
// the gaps, in the deck's direction, in memory independent of its length.
PlanLearner plan_learner(Disk& disk, Deck& deck, double retention);
