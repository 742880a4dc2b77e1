// Reading a file through in fixed pieces.
#include "word_store/piece_reader.h"

#include <utility>

PieceReader::PieceReader(Read read, long long limit) : read_(std::move(read)), left_(limit) {}

PieceReader::PieceReader(ReadFile& file, long long limit)
    : PieceReader([&file](char* buffer, std::size_t count) { return file.read(buffer, count); },
                  limit) {}

PieceReader::PieceReader(AppendFile& file, long long limit)
    : PieceReader(
          [&file, offset = 0LL](char* buffer, std::size_t count) mutable {
            const long long got = file.read_at(offset, buffer, count);
            if (got > 0) offset += got;
            return got;
          },
          limit) {}

std::string_view PieceReader::next() {
  // After the end or a failure, every call returns empty without reading again.
  if (left_ == 0 || failed_) return {};
  std::size_t want = sizeof buffer_;
  // A limit below the buffer shrinks the request: with limit 65537, the first read asks for 65536
  // and the second for 1.
  if (left_ > 0 && static_cast<unsigned long long>(left_) < want)
    want = static_cast<std::size_t>(left_);
  const long long got = read_(buffer_, want);
  if (got <= 0) {
    // Both 0 and -1 stop further reads; only -1 counts as failure.
    failed_ = got < 0;
    left_ = 0;
    return {};
  }
  // A negative left_ stays negative and keeps reading until the end.
  if (left_ > 0) left_ -= got;
  return std::string_view(buffer_, static_cast<std::size_t>(got));
}

FileStatus read_pieces(PieceReader& reader, const std::function<bool(std::string_view)>& take) {
  for (std::string_view piece = reader.next(); !piece.empty(); piece = reader.next()) {
    // Stopping at take's request is kOk even when bytes remain.
    if (!take(piece)) return {};
  }
  // No system error code is carried, so error_number stays 0.
  if (reader.failed()) return {FileStatus::Kind::kUnreadable};
  return {};
}
