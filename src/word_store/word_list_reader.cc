// Reading the word list: the version check and the record load. The file is
// read in pieces (PieceReader) and only up to the size it had when it was
// opened, so neither a huge file nor one another program keeps growing can
// exhaust memory or keep start-up from ending.
#include <memory>
#include <string_view>

#include "text/tokenizer.h"
#include "word_store/piece_reader.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

enum class Next { kToken, kEnd, kTooLong, kError };

class WordListReader::TokenStream {
 public:
  TokenStream(ReadFile& in, long long limit) : reader_(in, limit) {}
  TokenStream(AppendFile& in, long long limit) : reader_(in, limit) {}

  // The token stays valid until the next call. So does *keep, a token from the
  // call before, which is moved aside when the buffer under it is reused.
  Next next(std::string_view& token, std::string_view* keep = nullptr) {
    if (keep != nullptr && !carry_.empty() && keep->data() == carry_.data()) {
      kept_.assign(*keep);
      *keep = kept_;
    }
    carry_.clear();
    const char* p;
    const char* end;
    while (true) {
      p = piece_.data() + pos_;
      end = piece_.data() + piece_.size();
      while (p != end && is_blank(static_cast<unsigned char>(*p))) ++p;
      if (p != end) break;
      if (!fill(keep)) return reader_.failed() ? Next::kError : Next::kEnd;
    }
    while (true) {
      const char* start = p;
      while (p != end && !is_blank(static_cast<unsigned char>(*p))) ++p;
      pos_ = static_cast<size_t>(p - piece_.data());
      const size_t length = static_cast<size_t>(p - start);
      if (carry_.size() + length > kMaxWordBytes) return Next::kTooLong;
      if (p != end) {
        // The token ends inside this piece of the file.
        if (carry_.empty()) {
          token = std::string_view(start, length);
        } else {
          carry_.append(start, length);
          token = carry_;
        }
        return Next::kToken;
      }
      carry_.append(start, length);
      if (!fill(keep)) {
        if (reader_.failed()) return Next::kError;
        token = carry_;
        return Next::kToken;
      }
      p = piece_.data();
      end = piece_.data() + piece_.size();
    }
  }

 private:
  bool fill(std::string_view* keep) {
    if (keep != nullptr && !piece_.empty() && keep->data() >= piece_.data() &&
        keep->data() < piece_.data() + piece_.size()) {
      kept_.assign(*keep);
      *keep = kept_;
    }
    pos_ = 0;
    piece_ = reader_.next();
    return !piece_.empty();
  }

  PieceReader reader_;
  std::string_view piece_;  // the piece read last
  size_t pos_ = 0;
  std::string carry_;  // a token that runs across pieces
  std::string kept_;   // the kept token, when its piece was reused
};

WordListReader::WordListReader(ReadFile& in, long long size)
    : tokens_(std::make_unique<TokenStream>(in, size)) {}

WordListReader::WordListReader(AppendFile& in, long long size)
    : tokens_(std::make_unique<TokenStream>(in, size)) {}

WordListReader::~WordListReader() = default;

FileStatus WordListReader::read_version(std::string& version) {
  version.clear();
  std::string_view token;
  switch (tokens_->next(token)) {
    case Next::kToken:
      version = token;
      return {};
    case Next::kEnd:
      return {};
    case Next::kTooLong:
      return {FileStatus::Kind::kDamaged};
    case Next::kError:
      break;
  }
  return {FileStatus::Kind::kUnreadable};
}

LoadOutcome WordListReader::load_records(const StoreEntry& store) {
  LoadOutcome outcome{{}, 0};
  std::string_view english;
  std::string_view token;
  while (true) {
    Next next = tokens_->next(english);
    if (next == Next::kEnd) break;
    if (next != Next::kToken) {
      outcome.status = {next == Next::kTooLong ? FileStatus::Kind::kDamaged
                                               : FileStatus::Kind::kUnreadable};
      break;
    }
    // A last record cut short gets an empty meaning, not the previous one's.
    next = tokens_->next(token, &english);
    if (next == Next::kEnd) {
      token = {};
    } else if (next != Next::kToken) {
      outcome.status = {next == Next::kTooLong ? FileStatus::Kind::kDamaged
                                               : FileStatus::Kind::kUnreadable};
      break;
    }
    if (!store(english, token)) ++outcome.not_loaded;
  }
  return outcome;
}

FileStatus WordListSource::open(Disk& disk) {
  FileStatus status;
  long long size = -1;
  file_ = disk.open_for_reading(kWordListName, &status, &size);
  if (status.ok()) reader_ = std::make_unique<WordListReader>(*file_, size);
  return status;
}

FileStatus WordListSource::read_version(std::string& version) {
  return reader_->read_version(version);
}

LoadOutcome WordListSource::load_records(const StoreEntry& store) {
  return reader_->load_records(store);
}
