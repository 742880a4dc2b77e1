// Reading an import file in pieces while keeping count of its lines.
#include "transfer/file_bytes.h"

FileBytes::FileBytes(ReadFile& in, long long start, long long limit)
    : in_(in), start_(start), limit_(limit), left_(limit) {}

bool FileBytes::fill() {
  pos_ = len_ = 0;
  if (left_ <= 0 || failed_) return false;
  size_t want = sizeof buffer_;
  if (static_cast<unsigned long long>(left_) < want) want = static_cast<size_t>(left_);
  const long long got = in_.read(buffer_, want);
  len_ = got < 0 ? 0 : static_cast<size_t>(got);
  left_ -= static_cast<long long>(len_);
  read_ += static_cast<long long>(len_);
  if (progress_ != nullptr) progress_->update(start_ + read_, line_ - 1);
  if (len_ == 0) {
    failed_ = got < 0;
    left_ = 0;
  }
  return len_ > 0;
}

int FileBytes::get() {
  int byte;
  if (ungotten_ >= 0) {
    byte = ungotten_;
    ungotten_ = -1;
  } else {
    if (pos_ == len_ && !fill()) return -1;
    byte = static_cast<unsigned char>(buffer_[pos_++]);
  }
  line_before_ = line_;
  previous_before_ = previous_;
  count_line(byte);
  return byte;
}

void FileBytes::count_line(int byte) {
  // The LF of a CR LF belongs to the line break the CR already counted.
  if (byte == '\r' || (byte == '\n' && previous_ != '\r')) ++line_;
  previous_ = byte;
}

std::string_view FileBytes::ahead() {
  if (pos_ == len_) fill();
  return std::string_view(buffer_ + pos_, len_ - pos_);
}

void FileBytes::pass(std::size_t count) {
  for (const char byte : std::string_view(buffer_ + pos_, count)) {
    count_line(static_cast<unsigned char>(byte));
  }
  pos_ += count;
}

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

FileBytes::Mark FileBytes::mark() const {
  const long long offset = read_ - static_cast<long long>(len_ - pos_) - (ungotten_ >= 0 ? 1 : 0);
  return {offset, line_, previous_};
}

bool FileBytes::go_back(const Mark& mark) {
  ungotten_ = -1;
  const long long buffer_start = read_ - static_cast<long long>(len_);
  if (mark.offset >= buffer_start && mark.offset <= read_) {
    pos_ = static_cast<size_t>(mark.offset - buffer_start);
  } else {
    pos_ = len_ = 0;
    const long long at = start_ + mark.offset;
    if (start_ < 0 || !in_.seek(at)) {
      failed_ = true;
      left_ = 0;
      return false;
    }
    read_ = mark.offset;
    left_ = limit_ - mark.offset;
  }
  line_ = mark.line;
  previous_ = mark.previous;
  return true;
}
