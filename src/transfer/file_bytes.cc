// Reading an import file in pieces while keeping count of its lines.
#include "transfer/file_bytes.h"

#include <algorithm>
#include <utility>

// A negative limit is clamped to 0 for the piece reader, so nothing is read. in_ is kept so that
// go_back() can seek the file and make a new reader.
FileBytes::FileBytes(ReadFile& in, long long start, long long limit)
    : in_(in), start_(start), limit_(limit), reader_(std::in_place, in, std::max(limit, 0LL)) {}

// Drops the used piece and takes the next one. It returns false without reading once limit_ bytes
// are taken or after an empty read. An empty piece marks the end, and failed_ then records whether
// the reader failed. Progress gets the file offset start_ + read_ and line_ - 1, the lines passed
// so far.
bool FileBytes::fill() {
  piece_ = {};
  pos_ = 0;
  if (read_ >= limit_ || ended_ || failed_) return false;
  piece_ = reader_->next();
  read_ += static_cast<long long>(piece_.size());
  if (progress_ != nullptr) progress_->update(start_ + read_, line_ - 1);
  if (piece_.empty()) {
    ended_ = true;
    failed_ = reader_->failed();
  }
  return !piece_.empty();
}

int FileBytes::get() {
  int byte;
  // A byte given back by unget() comes first and leaves the piece position as it is.
  if (ungotten_ >= 0) {
    byte = ungotten_;
    ungotten_ = -1;
  } else {
    // When the piece is used up it is refilled; -1 at the end leaves the line count unchanged.
    if (pos_ == piece_.size() && !fill()) return -1;
    byte = static_cast<unsigned char>(piece_[pos_++]);
  }
  // Saved before counting, so that unget() can restore the line state for this one byte.
  line_before_ = line_;
  previous_before_ = previous_;
  count_line(byte);
  return byte;
}

void FileBytes::count_line(int byte) {
  // The LF of a CR LF belongs to the line break the CR already counted.
  if (byte == '\r' || (byte == '\n' && previous_ != '\r')) ++line_;
  // previous_ survives across pieces and across get() and pass(), so an LF whose CR came in an
  // earlier piece is still not counted twice.
  previous_ = byte;
}

std::string_view FileBytes::ahead() {
  // After a failed fill piece_ is empty and pos_ is 0, so the view returned is empty.
  if (pos_ == piece_.size()) fill();
  return piece_.substr(pos_);
}

void FileBytes::pass(std::size_t count) {
  // Lines are counted over the passed bytes as get() would count them, so line() and mark() stay
  // right when a reader skips bytes in bulk.
  for (const char byte : piece_.substr(pos_, count)) {
    count_line(static_cast<unsigned char>(byte));
  }
  pos_ += count;
}

// Restores the line state saved by the last get(), so the byte given back is counted again when it
// is read.
void FileBytes::unget(int byte) {
  ungotten_ = byte;
  line_ = line_before_;
  previous_ = previous_before_;
}

int FileBytes::peek() {
  const int byte = get();
  if (byte >= 0) unget(byte);
  return byte;
}

// The offset is of the next byte to read. With read_ 8192, a 4096-byte piece and pos_ 4000, it is
// 8192 - 96 = 8096. It is one less when a byte is ungotten, since that byte comes next.
FileBytes::Mark FileBytes::mark() const {
  const long long offset =
      read_ - static_cast<long long>(piece_.size() - pos_) - (ungotten_ >= 0 ? 1 : 0);
  return {offset, line_, previous_};
}

// A mark inside the current piece only moves pos_. Otherwise the file is sought to start_ + offset
// and a new reader takes the limit_ - offset bytes left. A negative start_ or a failed seek sets
// failed_ and returns false.
bool FileBytes::go_back(const Mark& mark) {
  ungotten_ = -1;
  const long long piece_start = read_ - static_cast<long long>(piece_.size());
  // An offset equal to read_ puts pos_ at the piece's end, so the next get() fills.
  if (mark.offset >= piece_start && mark.offset <= read_) {
    pos_ = static_cast<size_t>(mark.offset - piece_start);
  } else {
    piece_ = {};
    pos_ = 0;
    const long long at = start_ + mark.offset;
    if (start_ < 0 || !in_.seek(at)) {
      failed_ = true;
      return false;
    }
    read_ = mark.offset;
    ended_ = false;
    reader_.emplace(in_, limit_ - mark.offset);
  }
  line_ = mark.line;
  previous_ = mark.previous;
  return true;
}
