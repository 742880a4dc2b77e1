// The first pass over an import file. It keeps only a few bytes of state, so
// a file of any length can be surveyed.
#include "transfer/import_survey.h"

#include <cstring>
#include <string_view>

#include "text/tokenizer.h"
#include "word_store/word_list_file.h"

namespace {

// Header lines longer than this are not one of the headers read here.
constexpr std::size_t kMaxHeaderBytes = 4096;

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Follows the lines of a table up to its first row, reading the headers.
class HeaderScan {
 public:
  explicit HeaderScan(ImportSurvey& survey) : survey_(survey) {}

  void add(char byte) {
    if (done_) return;
    if (byte == '\n' || byte == '\r') {
      end_line();
      return;
    }
    if (at_line_start_) {
      at_line_start_ = false;
      in_header_ = byte == '#';
      in_row_ = !in_header_;
    }
    if (in_row_) {
      if (byte == '\t') first_row_has_tab_ = true;
    } else if (line_.size() < kMaxHeaderBytes) {
      line_.push_back(byte);
    } else {
      overlong_ = true;
    }
  }

  void finish() {
    if (!done_) end_line();
    if (!separator_set_ && first_row_has_tab_) survey_.delimiter = '\t';
  }

 private:
  void end_line() {
    if (in_row_) done_ = true;
    if (in_header_ && !overlong_) read_header(line_);
    at_line_start_ = true;
    in_header_ = in_row_ = overlong_ = false;
    line_.clear();
  }

  void read_header(std::string_view line) {
    line.remove_prefix(1);
    if (starts_with_ignoring_case(line, "separator:")) {
      const std::string_view value = trimmed(line.substr(std::strlen("separator:")));
      const std::pair<std::string_view, char> names[] = {
          {"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"pipe", '|'}};
      for (const auto& [name, delimiter] : names) {
        if (value.size() == name.size() && starts_with_ignoring_case(value, name)) {
          survey_.delimiter = delimiter;
          separator_set_ = true;
        }
      }
    } else if (starts_with_ignoring_case(line, "columns:")) {
      survey_.columns = line.substr(std::strlen("columns:"));
      survey_.has_columns = true;
    }
  }

  ImportSurvey& survey_;
  std::string line_;
  bool at_line_start_ = true;
  bool in_header_ = false;
  bool in_row_ = false;
  bool overlong_ = false;
  bool done_ = false;
  bool first_row_has_tab_ = false;
  bool separator_set_ = false;
};

// Catches the first whitespace-delimited word, up to a length past the version's.
class FirstWord {
 public:
  void add(char byte) {
    if (done_) return;
    if (is_blank(static_cast<unsigned char>(byte))) {
      done_ = !word_.empty();
      return;
    }
    if (word_.size() > kListFormatVersion.size()) {
      done_ = true;
      return;
    }
    word_.push_back(byte);
  }
  bool is_version() const { return word_ == kListFormatVersion; }

 private:
  std::string word_;
  bool done_ = false;
};

}  // namespace

ImportSurvey survey_import_file(ReadFile& in, long long size) {
  ImportSurvey survey;
  EncodingVote vote;
  HeaderScan headers(survey);
  FirstWord first_word;
  char buffer[1 << 16];
  long long offset = 0;
  while (offset < size) {
    const std::size_t want = static_cast<std::size_t>(
        size - offset < static_cast<long long>(sizeof buffer) ? size - offset : sizeof buffer);
    const long long read = in.read(buffer, want);
    if (read <= 0) {
      survey.read_failed = read < 0;
      break;
    }
    const std::size_t got = static_cast<std::size_t>(read);
    std::string_view piece(buffer, got);
    if (offset == 0) {
      if (piece.substr(0, 2) == "\xff\xfe" || piece.substr(0, 2) == "\xfe\xff") {
        survey.utf16 = true;
        return survey;
      }
      if (piece.substr(0, 3) == "\xef\xbb\xbf") {
        survey.skip_bytes = 3;
        piece.remove_prefix(3);
      }
    }
    offset += static_cast<long long>(got);
    vote.add(piece);
    for (char byte : piece) {
      headers.add(byte);
      first_word.add(byte);
    }
  }
  headers.finish();
  // A byte order mark says UTF-8 outright; rows that are not are refused one by one.
  survey.encoding = survey.skip_bytes > 0 ? TextEncoding::kUtf8 : vote.result();
  if (first_word.is_version()) survey.kind = ImportKind::kWordList;
  return survey;
}
