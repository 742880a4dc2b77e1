// Showing the stats figures on the console, as text or as JSON.
#pragma once

#include "review/stats_figures.h"
#include "word_store/word_table.h"

// The table shows the words in the list's own encoding.
void show_stats_text(const TableView& table, const StatsFigures& figures, Direction direction);
void show_stats_json(const StatsFigures& figures);
// The streak and the calendar of the last weeks up to today, after the rest.
void show_study_days_text(const StatsFigures& figures, Day today, CalendarStyle style);
