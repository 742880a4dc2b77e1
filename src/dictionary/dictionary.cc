// Reading the dictionary file in place: its header, one line at an offset,
// binary search for a key, and a pass over every entry in bounded pieces.
#include "dictionary/dictionary.h"

#include "text/ascii_case.h"
#include "word_store/piece_reader.h"

namespace {

// The header is this text, two runs of digits split by a space, and '\n', kHeaderBytes long in
// all; only the second number is checked, against the file's size in bytes.
constexpr std::string_view kMagic = "quillbee-dictionary 1 ";
// "quillbee-dictionary 1 0048464 0004468519\n"
constexpr std::size_t kHeaderBytes = 41;
// No line of the file is longer; a longer one means the file is damaged.
constexpr std::size_t kMaxLine = 64 * 1024;
// Below this many bytes left the search reads on line by line.
constexpr long long kScanBytes = 4096;

// The key is the text up to the first tab, or the whole line when it has no tab.
std::string_view key_of(std::string_view line) { return line.substr(0, line.find('\t')); }

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Always yields at least one part: "a\\nb" split at "\\n" gives "a" and "b", and a trailing
// separator gives an empty last part.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + separator.size());
  }
}

}  // namespace

bool parse_dictionary_line(std::string_view line, DictionaryLine& parsed) {
  std::string_view fields[6];
  std::size_t count = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find('\t', start);
    // Checked before storing, so a line with a seventh field is refused and never written past the
    // six slots.
    if (count == 6) return false;
    fields[count++] = line.substr(start, end == std::string_view::npos ? end : end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (count < 3 || fields[0].empty()) return false;
  parsed = DictionaryLine();
  // An inflection line is the key, '=' with the head word, and the kinds: exactly three fields and
  // a head of at least one character.
  if (!fields[1].empty() && fields[1][0] == '=') {
    if (count != 3 || fields[1].size() < 2) return false;
    parsed.inflection = true;
    parsed.word = fields[1].substr(1);
    parsed.books = fields[2];
    return true;
  }
  // An entry line is the key, spelling, IPA, meanings, books and rank. Nine digits at most keep
  // the rank below 10^9, so the loop below fits a long. An empty spelling means the key itself is
  // the spelling; otherwise the lowered spelling must equal the key, so "China" stands under
  // "china".
  if (count != 6 || !all_digits(fields[5]) || fields[5].size() > 9) return false;
  if (!fields[1].empty() && ascii_lower(fields[1]) != fields[0]) return false;
  parsed.word = fields[1].empty() ? fields[0] : fields[1];
  parsed.ipa = fields[2];
  parsed.meanings = fields[3];
  parsed.books = fields[4];
  for (char digit : fields[5]) parsed.rank = parsed.rank * 10 + (digit - '0');
  return true;
}

DictionaryEntry to_entry(const DictionaryLine& line) {
  DictionaryEntry entry;
  entry.word = std::string(line.word);
  entry.ipa = std::string(line.ipa);
  for (std::string_view part : split(line.meanings, "\\n")) entry.lines.emplace_back(part);
  entry.books = std::string(line.books);
  entry.rank = line.rank;
  return entry;
}

std::unique_ptr<Dictionary> Dictionary::open(Disk& disk, const std::string& path,
                                             FileStatus* status) {
  long long size = 0;
  std::unique_ptr<ReadFile> file = disk.open_for_reading(path.c_str(), status, &size);
  if (!file) return nullptr;
  *status = {FileStatus::Kind::kDamaged};
  char header[kHeaderBytes];
  std::size_t got = 0;
  // read may return fewer bytes than asked, so it loops until the header is complete; zero or an
  // error before then means the file is too short.
  while (got < kHeaderBytes) {
    const long long n = file->read(header + got, kHeaderBytes - got);
    if (n <= 0) return nullptr;
    got += static_cast<std::size_t>(n);
  }
  const std::string_view text(header, kHeaderBytes);
  if (text.substr(0, kMagic.size()) != kMagic || text.back() != '\n') return nullptr;
  const std::vector<std::string_view> numbers =
      split(text.substr(kMagic.size(), kHeaderBytes - kMagic.size() - 1), " ");
  if (numbers.size() != 2 || !all_digits(numbers[0]) || !all_digits(numbers[1])) return nullptr;
  // The size compared is the one reported when the file was opened, so a file cut short or added
  // to fails here.
  if (std::strtoll(std::string(numbers[1]).c_str(), nullptr, 10) != size) return nullptr;
  char last = 0;
  // The body must hold at least one byte and end with '\n', so every line, the last one included,
  // has a break for read_line_at to find.
  if (size <= static_cast<long long>(kHeaderBytes) || !file->seek(size - 1) ||
      file->read(&last, 1) != 1 || last != '\n') {
    return nullptr;
  }
  *status = {};
  return std::unique_ptr<Dictionary>(new Dictionary(std::move(file), kHeaderBytes, size));
}

Dictionary::Dictionary(std::unique_ptr<ReadFile> file, long long body, long long size)
    : file_(std::move(file)), body_(body), size_(size) {}

// The line starting at offset, without its line break; *next is where the
// following one starts.
bool Dictionary::read_line_at(long long offset, std::string& line, long long* next) {
  line.clear();
  if (!file_->seek(offset)) return false;
  char piece[512];
  // Reads 512-byte pieces until a break is found. A line may grow just past kMaxLine before the
  // loop gives up; that, or a read of zero before any break, is damage.
  while (line.size() <= kMaxLine) {
    const long long n = file_->read(piece, sizeof piece);
    if (n <= 0) return false;
    const std::string_view got(piece, static_cast<std::size_t>(n));
    const std::size_t end = got.find('\n');
    line.append(got.substr(0, end));
    if (end != std::string_view::npos) {
      *next = offset + static_cast<long long>(line.size()) + 1;
      return true;
    }
  }
  return false;
}

bool Dictionary::find(std::string_view word, DictionaryFind& found) {
  found = DictionaryFind();
  const std::string key = ascii_lower(word);
  // An empty key, or one holding a tab or line break, can match no line's key, so it is reported
  // as found nowhere without reading.
  if (key.empty() || key.find_first_of("\t\n") != std::string::npos) return true;
  // The first line whose key is at or past key starts after lo (or at the
  // file's first line) and at or before hi.
  long long lo = body_;
  long long hi = size_;
  std::string line;
  // lo and hi always sit at a line start (hi may be size_). Each step reads the line the midpoint
  // falls in only to skip it, then compares the key of the following line. Keys compare as bytes.
  while (hi - lo > kScanBytes) {
    long long start = 0;
    long long after = 0;
    if (!read_line_at(lo + (hi - lo) / 2, line, &start)) return false;
    // The next line start is at or past hi, so the range holds no other start to split on; the
    // scan below takes over.
    if (start >= hi) break;
    if (!read_line_at(start, line, &after)) return false;
    if (key_of(line) < key) {
      lo = start;
    } else {
      hi = start;
    }
  }
  // lo may be one line before the first match. Equal keys sit next to each other in sorted order,
  // so the scan collects them all and stops at the first larger key.
  for (long long at = lo; at < size_;) {
    long long after = 0;
    if (!read_line_at(at, line, &after)) return false;
    const std::string_view line_key = key_of(line);
    if (line_key > key) break;
    if (line_key == key) {
      DictionaryLine parsed;
      if (!parse_dictionary_line(line, parsed)) return false;
      if (parsed.inflection) {
        found.inflections.push_back({std::string(parsed.word), std::string(parsed.books)});
      } else {
        found.entries.push_back(to_entry(parsed));
      }
    }
    at = after;
  }
  return true;
}

bool Dictionary::each_entry(const std::function<void(const DictionaryLine&)>& visit) {
  if (!file_->seek(body_)) return false;
  std::string pending;
  DictionaryLine parsed;
  // left counts body bytes not yet delivered. It must reach zero with nothing pending, or a piece
  // went missing or the body did not end with a break.
  long long left = size_ - body_;
  bool sound = true;
  PieceReader reader(*file_, left);
  // Returning false stops the pass early, either on a line that does not parse or on an unfinished
  // line past kMaxLine.
  const FileStatus read = read_pieces(reader, [&](std::string_view piece) {
    left -= static_cast<long long>(piece.size());
    pending.append(piece);
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string_view line(pending.data() + start, end - start);
      // Forms are half the lines and no pass wants them: passed over unread.
      const std::size_t tab = line.find('\t');
      // The same '=' test parse_dictionary_line makes on the second field, done without splitting
      // the line. The views in parsed point into pending and hold only during visit.
      if (tab != std::string_view::npos && tab + 1 < line.size() && line[tab + 1] == '=') continue;
      sound = parse_dictionary_line(line, parsed);
      if (!sound) return false;
      visit(parsed);
    }
    // Only the unfinished tail is kept, for the next piece to complete.
    pending.erase(0, start);
    sound = pending.size() <= kMaxLine;
    return sound;
  });
  return read.ok() && sound && left == 0 && pending.empty();
}

std::string phonetics_of(Dictionary& dictionary, std::string_view english) {
  DictionaryFind found;
  // A failed read and an absent word both give an empty string.
  if (!dictionary.find(english, found)) return "";
  for (const DictionaryEntry& entry : found.entries) {
    // The match is exact, so "china" finds no IPA even though find lowered the key and reached
    // "China".
    if (entry.word == english) return entry.ipa;
  }
  return "";
}
