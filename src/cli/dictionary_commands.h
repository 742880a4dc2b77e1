// `quillbee lookup`, `quillbee books` and `quillbee import --book`: the
// commands built on the dictionary.
#pragma once

#include <string>
#include <vector>

#include "transfer/import_report.h"

// Each takes the arguments after its command name and returns the exit status.
int lookup_command(const std::vector<std::string>& args);
int books_command(const std::vector<std::string>& args);
// Adds the book's words not yet in word.list, most frequent first (first of
// them when it is above 0).
int import_book(const std::string& book, long first, ListWrite mode);
