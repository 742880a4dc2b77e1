// Reading the word list: the version check and the record load. The file is
// read in pieces (PieceReader) and only up to the size it had when it was
// opened, so neither a huge file nor one another program keeps growing can
// exhaust memory or keep start-up from ending.
#include <memory>
#include <string_view>

#include "text/token_walk.h"
#include "word_store/piece_reader.h"
#include "word_store/word_list_file.h"
#include "word_store/word_table.h"

enum class Next { kToken, kEnd, kTooLong, kError };

class WordListReader::TokenStream {
 public:
  TokenStream(ReadFile& in, long long limit) : reader_(in, limit) {}
  TokenStream(AppendFile& in, long long limit) : reader_(in, limit) {}

  // The token stays valid until the next call. So does *keep, a token from the
  // call before, which is moved aside when the piece under it is read over.
  Next next(std::string_view& token, std::string_view* keep = nullptr) {
    Token taken;
    while (true) {
      switch (walk_.next(taken)) {
        case TokenWalk::Step::kToken:
          token = taken.text;
          return Next::kToken;
        case TokenWalk::Step::kEnd:
          return Next::kEnd;
        case TokenWalk::Step::kTooLong:
          return Next::kTooLong;
        case TokenWalk::Step::kMore:
          break;
      }
      if (keep != nullptr && !piece_.empty() && keep->data() >= piece_.data() &&
          keep->data() < piece_.data() + piece_.size()) {
        kept_.assign(*keep);
        *keep = kept_;
      }
      piece_ = reader_.next();
      if (piece_.empty()) {
        if (reader_.failed()) return Next::kError;
        walk_.finish();
      } else {
        walk_.feed(piece_);
      }
    }
  }

 private:
  PieceReader reader_;
  TokenWalk walk_;
  std::string_view piece_;  // the piece read last
  std::string kept_;        // the kept token, when its piece was read over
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
