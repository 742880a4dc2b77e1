// Showing the plan to a date (`quillbee plan`, review/study_plan.h).
#pragma once

#include <optional>

#include "console/screen.h"
#include "review/study_days.h"
#include "review/study_plan.h"

// The days before the date kept for review alone, unless asked otherwise.
inline constexpr int kDefaultReviewDays = 14;

// The pace, new words a day, and what each week of it costs.
void show_plan(Screen& screen, const StudyPlan& plan, const PlanLearner& learner, Day today,
               Day until, int review_days);
// Why the plan to until cannot be kept, and the earliest date whose plan can
// (with the command that asks for it), or that none within ten years can.
void show_unkeepable_plan(Screen& screen, const StudyPlan& plan, const PlanLearner& learner,
                          Day today, Day until, int review_days, std::optional<Day> earliest);
