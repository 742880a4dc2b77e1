// The first pass over an import file. It keeps only a few bytes of state, so
// a file of any length can be surveyed.
#include "transfer/import_survey.h"

#include <algorithm>
#include <string_view>

#include "text/token_walk.h"
#include "text/utf8.h"
#include "word_store/piece_reader.h"
#include "word_store/word_list_file.h"

namespace {

// The survey reads at most this much of a file.
constexpr long long kSurveyBytes = 16LL << 20;

// Header lines longer than this are not one of the headers read here.
constexpr std::size_t kMaxHeaderBytes = 4096;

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
    if (!survey_.headers.separator_set && first_row_has_tab_) survey_.headers.delimiter = '\t';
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
    read_header_line(line, survey_.headers);
  }

  ImportSurvey& survey_;
  std::string line_;
  bool at_line_start_ = true;
  bool in_header_ = false;
  bool in_row_ = false;
  bool overlong_ = false;
  bool done_ = false;
  bool first_row_has_tab_ = false;
};

// Counts the first lines shaped as plain-text entries, against those shaped
// as rows.
class LineShapes {
 public:
  void add(char byte) {
    if (lines_ == kLines) return;
    const unsigned char c = static_cast<unsigned char>(byte);
    if (c == '\n' || c == '\r') {
      end_line();
      return;
    }
    if (start_) {
      start_ = false;
      comment_ = c == '#';
      latin_start_ = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
    if (comment_) return;
    if (c >= 0x80) {
      beyond_ascii_ = true;
    } else if (c == ',') {
      comma_ = true;
      comma_first_ = comma_first_ || !beyond_ascii_;
    }
  }

  bool plain_text() {
    end_line();
    return entries_ > rows_;
  }

 private:
  void end_line() {
    if (beyond_ascii_) {
      ++lines_;
      if (!comma_ || (latin_start_ && !comma_first_)) {
        ++entries_;
      } else {
        ++rows_;
      }
    }
    start_ = true;
    comment_ = beyond_ascii_ = comma_ = comma_first_ = latin_start_ = false;
  }

  static constexpr int kLines = 256;
  int lines_ = 0;
  int entries_ = 0;
  int rows_ = 0;
  bool start_ = true;
  bool comment_ = false;
  bool latin_start_ = false;
  bool beyond_ascii_ = false;
  bool comma_ = false;
  bool comma_first_ = false;  // a comma before anything beyond ASCII
};

// Catches the file's first token, to tell a word list by its version.
class FirstWord {
 public:
  void add(std::string_view piece) {
    if (step_ != TokenWalk::Step::kMore) return;
    walk_.feed(piece);
    take();
  }
  bool is_version() {
    if (step_ == TokenWalk::Step::kMore) {
      walk_.finish();
      take();
    }
    return version_;
  }

 private:
  // The token is looked at now: the piece under it is read over next.
  void take() {
    Token token;
    step_ = walk_.next(token);
    version_ = step_ == TokenWalk::Step::kToken && token.text == kListFormatVersion;
  }

  TokenWalk walk_;
  TokenWalk::Step step_ = TokenWalk::Step::kMore;
  bool version_ = false;
};

// UTF-16 saved without its byte order mark: the ASCII in it leaves a zero
// byte in every other place, and on one side only.
bool zeros_on_one_side(std::string_view start) {
  std::size_t zeros[2] = {0, 0};
  const std::size_t length = (start.size() < 4096 ? start.size() : 4096) & ~std::size_t{1};
  for (std::size_t i = 0; i < length; ++i)
    if (start[i] == '\0') ++zeros[i & 1];
  const std::size_t units = length / 2;
  for (int side = 0; side < 2; ++side)
    if (zeros[1 - side] == 0 && zeros[side] >= 2 && zeros[side] * 4 >= units) return true;
  return false;
}

}  // namespace

ImportSurvey survey_import_file(ReadFile& in, long long size) {
  ImportSurvey survey;
  EncodingVote vote;
  HeaderScan headers(survey);
  FirstWord first_word;
  LineShapes shapes;
  bool first_piece = true;
  // What decides is at the start; the encoding vote only breaks ties between
  // readings of rows valid in both, so a sample of the file serves.
  PieceReader reader(in, std::max(0LL, std::min(size, kSurveyBytes)));
  const FileStatus read = read_pieces(reader, [&](std::string_view piece) {
    if (first_piece) {
      first_piece = false;
      if (piece.substr(0, 2) == "\xff\xfe" || piece.substr(0, 2) == "\xfe\xff" ||
          zeros_on_one_side(piece)) {
        survey.utf16 = true;
        return false;
      }
      const std::string_view text = without_byte_order_mark(piece);
      survey.skip_bytes = static_cast<long long>(piece.size() - text.size());
      piece = text;
      for (const std::string_view header : {"English,Chinese\r\n", "English,Chinese\n"})
        survey.exported = survey.exported || piece.substr(0, header.size()) == header;
    }
    vote.add(piece);
    first_word.add(piece);
    for (char byte : piece) {
      headers.add(byte);
      shapes.add(byte);
    }
    return true;
  });
  if (survey.utf16) return survey;
  survey.read_failed = !read.ok();
  headers.finish();
  // A byte order mark says UTF-8 outright; rows that are not are refused one by one.
  survey.encoding = survey.skip_bytes > 0 ? TextEncoding::kUtf8 : vote.result();
  const HeaderLines& found = survey.headers;
  survey.exported =
      survey.exported || (found.separator_set && found.delimiter == '\t' && !found.html &&
                          found.has_columns && found.columns == "English\tChinese");
  if (first_word.is_version()) {
    survey.kind = ImportKind::kWordList;
  } else if (!survey.exported && !survey.headers.separator_set && survey.headers.delimiter == ',' &&
             shapes.plain_text()) {
    survey.kind = ImportKind::kLines;
  }
  return survey;
}
