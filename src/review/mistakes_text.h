// Showing the mistakes notebook (review/mistakes.h).
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"
#include "review/mistakes.h"

// The words of the last days with how often each was missed, what was typed
// last and the word it was mixed up with; the table shows them in the list's
// encoding.
void show_mistakes_text(Screen& screen, const Deck& deck, const TableView& table,
                        const std::vector<Mistake>& mistakes, int days);
// The same as one JSON object and its line break, UTF-8.
std::string mistakes_json(const Deck& deck, const std::vector<Mistake>& mistakes, int days);
