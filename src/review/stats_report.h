// Showing the stats figures, as text on a screen or as JSON.
#pragma once

#include <string>

#include "console/screen.h"
#include "review/stats_figures.h"
#include "word_store/word_table.h"

// The table shows the words in the list's own encoding.
void show_stats_text(Screen& screen, const TableView& table, const StatsFigures& figures,
                     Direction direction);
// One JSON object and its line break, UTF-8 whatever the program's own
// encoding.
std::string stats_json(const StatsFigures& figures);
// The streak and the calendar of the last weeks up to today, after the rest.
void show_study_days_text(Screen& screen, const StatsFigures& figures, Day today,
                          CalendarStyle style);
