// Splitting $PAGER as a shell would, so "less -R" or a quoted path with
// spaces works, while nothing in it is ever run by a shell.
#include "transfer/pager.h"

std::optional<std::vector<std::string>> split_pager_command(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  for (std::size_t at = 0; at < command.size(); ++at) {
    const char c = command[at];
    // Blanks end a word. in_word lets '' push an empty word, while runs of blanks push nothing.
    if (c == ' ' || c == '\t' || c == '\n') {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    in_word = true;
    if (c == '\\') {
      // A trailing backslash fails. Backslash plus line break is a continuation and adds nothing.
      if (++at == command.size()) return std::nullopt;
      if (command[at] != '\n') word += command[at];
    } else if (c == '\'') {
      const std::size_t close = command.find('\'', at + 1);
      if (close == std::string_view::npos) return std::nullopt;
      word.append(command.substr(at + 1, close - at - 1));
      at = close;
    } else if (c == '"') {
      for (++at;; ++at) {
        if (at == command.size()) return std::nullopt;
        if (command[at] == '"') break;
        const bool escaped =
            command[at] == '\\' && at + 1 < command.size() &&
            std::string_view("\\\"$`\n").find(command[at + 1]) != std::string_view::npos;
        if (escaped) ++at;
        if (!(escaped && command[at] == '\n')) word += command[at];
      }
    } else {
      word += c;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}
