// Showing a long text through the learner's pager when standard output is a
// terminal: $PAGER, else "less -R", run without a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A pager command line split into its words as a shell splits one, without
// expanding anything: blanks separate words, '...' keeps everything inside,
// "..." keeps everything but a backslash before \ " $ ` and a line break, and
// a backslash elsewhere keeps the character after it. nullopt when a quote
// is left open or a backslash ends the line.
std::optional<std::vector<std::string>> split_pager_command(std::string_view command);

// Shows the UTF-8 text through the pager and waits for the learner to leave
// it. False, having shown nothing, when standard output is no terminal,
// $PAGER is set but blank, or the pager cannot be started: the caller writes
// the text plainly.
bool show_in_pager(std::string_view text);
