// word.cache's bytes: a line naming the file and the program's version, then
// fixed-width little-endian fields, then the digest of all before it.
#include "review/replay_cache.h"

#include <cstring>
#include <memory>

#include "text/byte_digest.h"
#include "word_store/piece_reader.h"

namespace {

// Changes with the program, whose replay may change with it.
const std::string kHeader = "quillbee word.cache 1 " QUILLBEE_VERSION "\n";

// Gathers the encoded bytes of a checkpoint; encode_checkpoint starts it with the header and
// appends each field in the one order decode_checkpoint reads them.
class Writer {
 public:
  // Appends the lowest `bytes` bytes of value, lowest first, and drops the rest: number(0x0102, 2)
  // appends 0x02 then 0x01.
  void number(std::uint64_t value, int bytes = 8) {
    for (int i = 0; i < bytes; ++i) bytes_ += static_cast<char>(value >> (8 * i));
  }
  // A double goes in as its 64 bits, so it reads back exactly.
  void real(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    number(bits);
  }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  // Rebuilds the value from its last byte down to its first: bytes 0x02 0x01 give 0x0102. Too few
  // bytes left sets failed_, returns 0 and takes nothing; the failure is only looked at in
  // good_at_end, so later reads run on.
  std::uint64_t number(int bytes = 8) {
    if (bytes_.size() < static_cast<std::size_t>(bytes)) {
      failed_ = true;
      return 0;
    }
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = (value << 8) | static_cast<unsigned char>(bytes_[i]);
    bytes_.remove_prefix(static_cast<std::size_t>(bytes));
    return value;
  }
  std::int64_t signed_number(int bytes = 8) {
    const std::uint64_t value = number(bytes);
    // A 4-byte field is sign-extended, so 0xFFFFFFFF reads as -1.
    if (bytes == 8) return static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  double real() {
    const std::uint64_t bits = number();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // A count of items of item_bytes each, no more than the bytes left hold.
  std::size_t count(std::size_t item_bytes) {
    const std::uint64_t value = number(4);
    // Keeps a damaged count from sizing a vector beyond the file: with 28-byte days and 100 bytes
    // left, at most 3 days pass.
    if (value > bytes_.size() / item_bytes) failed_ = true;
    return failed_ ? 0 : static_cast<std::size_t>(value);
  }
  std::string_view bytes(std::size_t count) {
    if (bytes_.size() < count) {
      failed_ = true;
      return {};
    }
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
  }
  // True only when no read ran short and every byte was taken, so a record too long is refused as
  // surely as one too short.
  bool good_at_end() const { return !failed_ && bytes_.empty(); }

 private:
  std::string_view bytes_;
  bool failed_ = false;
};

constexpr std::size_t kDayBytes = 8 + 4 + 8 + 8;
constexpr std::size_t kPairBytes = 4 + 4 + 4;
// 50 bytes: two one-byte flags, five 8-byte fields and two 4-byte ones, matching encode_checkpoint
// and ReplayCheckpoint::word.
constexpr std::size_t kWordBytes = 2 + 8 + 8 + 8 + 8 + 8 + 4 + 4;

}  // namespace

std::string encode_checkpoint(const ReplayCheckpoint& checkpoint) {
  Writer out;
  out.bytes() = kHeader;
  out.number(static_cast<std::uint64_t>(checkpoint.direction), 1);
  out.real(checkpoint.retention);
  out.number(checkpoint.words_digest);
  out.number(static_cast<std::uint64_t>(checkpoint.resume.offset));
  out.number(checkpoint.resume.digest);
  out.number(static_cast<std::uint64_t>(checkpoint.resume.damaged));
  out.number(static_cast<std::uint64_t>(checkpoint.latest));
  out.number(checkpoint.days.size(), 4);
  for (const CachedDay& day : checkpoint.days) {
    out.number(static_cast<std::uint64_t>(day.day));
    out.number(static_cast<std::uint32_t>(day.answers), 4);
    out.number(static_cast<std::uint64_t>(day.start));
    out.number(static_cast<std::uint64_t>(day.end));
  }
  out.number(checkpoint.confusions.size(), 4);
  for (const ConfusedPair& pair : checkpoint.confusions) {
    out.number(pair.asked, 4);
    out.number(pair.typed, 4);
    out.number(static_cast<std::uint32_t>(pair.count), 4);
  }
  out.number(checkpoint.words.size(), 4);
  for (const CachedWord& word : checkpoint.words) {
    const Card& card = word.card;
    out.number(card.reviewed, 1);
    out.number(card.failed_on_last_day, 1);
    out.real(card.stability);
    out.real(card.difficulty);
    out.number(static_cast<std::uint64_t>(card.last_review));
    out.number(static_cast<std::uint64_t>(card.last_day));
    out.number(static_cast<std::uint64_t>(card.due_day));
    out.number(static_cast<std::uint32_t>(card.interval_days), 4);
    out.number(static_cast<std::uint32_t>(word.again), 4);
  }
  // The digest covers the header and every field before it, and takes the last 8 bytes.
  ByteDigest digest;
  digest.add(out.bytes());
  out.number(digest.value());
  return std::move(out.bytes());
}

std::optional<ReplayCheckpoint> decode_checkpoint(std::string_view bytes) {
  // Too short to hold the header and the digest, or a header of another version: nothing is read.
  if (bytes.size() < kHeader.size() + 8 || bytes.substr(0, kHeader.size()) != kHeader) {
    return std::nullopt;
  }
  ByteDigest digest;
  digest.add(bytes.substr(0, bytes.size() - 8));
  // The digest is checked before any field is decoded, so a single changed byte anywhere refuses
  // the whole file.
  if (Reader(bytes.substr(bytes.size() - 8)).number() != digest.value()) return std::nullopt;
  Reader in(bytes.substr(kHeader.size(), bytes.size() - 8 - kHeader.size()));
  ReplayCheckpoint checkpoint;
  const std::uint64_t direction = in.number(1);
  // A direction byte past kListen cannot be cast to a Direction and is refused.
  if (direction > static_cast<std::uint64_t>(Direction::kListen)) return std::nullopt;
  checkpoint.direction = static_cast<Direction>(direction);
  checkpoint.retention = in.real();
  checkpoint.words_digest = in.number();
  checkpoint.resume.offset = in.signed_number();
  checkpoint.resume.digest = in.number();
  checkpoint.resume.damaged = in.signed_number();
  checkpoint.latest = in.signed_number();
  checkpoint.days.resize(in.count(kDayBytes));
  for (CachedDay& day : checkpoint.days) {
    day.day = in.signed_number();
    day.answers = static_cast<int>(in.signed_number(4));
    day.start = in.signed_number();
    day.end = in.signed_number();
  }
  checkpoint.confusions.resize(in.count(kPairBytes));
  for (ConfusedPair& pair : checkpoint.confusions) {
    pair.asked = in.number(4);
    pair.typed = in.number(4);
    pair.count = static_cast<int>(in.signed_number(4));
  }
  const std::size_t words = in.count(kWordBytes);
  // The records stay a view into the caller's bytes, which must outlive the checkpoint; each is
  // decoded only by word().
  checkpoint.word_records = in.bytes(words * kWordBytes);
  if (!in.good_at_end() || checkpoint.resume.offset < 0) return std::nullopt;
  // An index past the words would send the confusions to words the deck does not have.
  for (const ConfusedPair& pair : checkpoint.confusions) {
    if (pair.asked >= words || pair.typed >= words) {
      return std::nullopt;
    }
  }
  return checkpoint;
}

// Counts whole 50-byte records: 250 bytes of records make 5 words.
std::size_t ReplayCheckpoint::word_count() const { return word_records.size() / kWordBytes; }

// Decodes record index alone; index must be below word_count().
CachedWord ReplayCheckpoint::word(std::size_t index) const {
  Reader in(word_records.substr(index * kWordBytes, kWordBytes));
  CachedWord word;
  Card& card = word.card;
  card.reviewed = in.number(1) != 0;
  card.failed_on_last_day = in.number(1) != 0;
  card.stability = in.real();
  card.difficulty = in.real();
  card.last_review = in.signed_number();
  card.last_day = in.signed_number();
  card.due_day = in.signed_number();
  card.interval_days = static_cast<int>(in.signed_number(4));
  word.again = static_cast<int>(in.signed_number(4));
  return word;
}

std::optional<ReplayCheckpoint> read_checkpoint(Disk& disk, std::size_t deck_words,
                                                std::string& bytes) {
  FileStatus status;
  long long size = 0;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(kCacheName, &status, &size);
  // A file far larger than the deck's words make is no cache of them; only
  // the days and the confused pairs grow beyond them, and slowly.
  const std::size_t most = kHeader.size() + 1024 + deck_words * kWordBytes + (1 << 24);
  // The size is checked before anything is read, so an oversized file costs no memory.
  if (!file || size < 0 || static_cast<std::size_t>(size) > most) return std::nullopt;
  // Room for it whole is made first: a string grown piece by piece would
  // touch twice the memory.
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(size));
  PieceReader reader(*file, size);
  const FileStatus read = read_pieces(reader, [&bytes](std::string_view piece) {
    bytes.append(piece);
    return true;
  });
  // A short read, or a file that changed size while read, is taken as no cache.
  if (!read.ok() || bytes.size() != static_cast<std::size_t>(size)) return std::nullopt;
  return decode_checkpoint(bytes);
}

// Its result is dropped: a cache not written only means more is replayed next time.
void write_checkpoint(Disk& disk, const ReplayCheckpoint& checkpoint) {
  int error = 0;
  // A link at its name (to the history, say) is replaced, never written
  // through.
  (void)disk.replace_file(kCacheName, encode_checkpoint(checkpoint), &error, LineBreaks::kAsGiven,
                          Links::kReplaced);
}
