// Reading the dictionary file in place: its header, one line at an offset,
// binary search for a key, and a pass over every entry in bounded pieces.
#include "dictionary/dictionary.h"

#include <cstdlib>

namespace {

constexpr std::string_view kMagic = "quillbee-dictionary 1 ";
// "quillbee-dictionary 1 0048464 0004468519\n"
constexpr std::size_t kHeaderBytes = 41;
// No line of the file is longer; a longer one means the file is damaged.
constexpr std::size_t kMaxLine = 64 * 1024;
// Below this many bytes left the search reads on line by line.
constexpr long long kScanBytes = 4096;

std::string_view key_of(std::string_view line) { return line.substr(0, line.find('\t')); }

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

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

std::string dictionary_key(std::string_view word) {
  std::string key(word);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

bool parse_dictionary_line(std::string_view line, DictionaryEntry& entry, Inflection& inflection,
                           bool* is_inflection) {
  const std::vector<std::string_view> fields = split(line, "\t");
  if (fields.size() < 3 || fields[0].empty()) return false;
  if (!fields[1].empty() && fields[1][0] == '=') {
    if (fields.size() != 3 || fields[1].size() < 2) return false;
    *is_inflection = true;
    inflection.head = std::string(fields[1].substr(1));
    inflection.kinds = std::string(fields[2]);
    return true;
  }
  if (fields.size() != 6 || !all_digits(fields[5]) || fields[5].size() > 9) return false;
  if (!fields[1].empty() && dictionary_key(fields[1]) != fields[0]) return false;
  *is_inflection = false;
  entry.word = std::string(fields[1].empty() ? fields[0] : fields[1]);
  entry.ipa = std::string(fields[2]);
  entry.lines.clear();
  for (std::string_view part : split(fields[3], "\\n")) entry.lines.emplace_back(part);
  entry.books = std::string(fields[4]);
  entry.rank = std::strtol(std::string(fields[5]).c_str(), nullptr, 10);
  return true;
}

std::unique_ptr<Dictionary> Dictionary::open(Disk& disk, const std::string& path, Status* status) {
  OpenStatus opened = OpenStatus::kMissing;
  long long size = 0;
  std::unique_ptr<ReadFile> file = disk.open_for_reading(path.c_str(), &opened, &size);
  if (!file) {
    *status = opened == OpenStatus::kMissing ? Status::kMissing : Status::kDamaged;
    return nullptr;
  }
  *status = Status::kDamaged;
  char header[kHeaderBytes];
  std::size_t got = 0;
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
  if (std::strtoll(std::string(numbers[1]).c_str(), nullptr, 10) != size) return nullptr;
  char last = 0;
  if (size <= static_cast<long long>(kHeaderBytes) || !file->seek(size - 1) ||
      file->read(&last, 1) != 1 || last != '\n') {
    return nullptr;
  }
  *status = Status::kOpened;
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
  const std::string key = dictionary_key(word);
  if (key.empty() || key.find_first_of("\t\n") != std::string::npos) return true;
  // The first line whose key is at or past key starts after lo (or at the
  // file's first line) and at or before hi.
  long long lo = body_;
  long long hi = size_;
  std::string line;
  while (hi - lo > kScanBytes) {
    long long start = 0;
    long long after = 0;
    if (!read_line_at(lo + (hi - lo) / 2, line, &start)) return false;
    if (start >= hi) break;
    if (!read_line_at(start, line, &after)) return false;
    if (key_of(line) < key) {
      lo = start;
    } else {
      hi = start;
    }
  }
  for (long long at = lo; at < size_;) {
    long long after = 0;
    if (!read_line_at(at, line, &after)) return false;
    const std::string_view line_key = key_of(line);
    if (line_key > key) break;
    if (line_key == key) {
      DictionaryEntry entry;
      Inflection inflection;
      bool is_inflection = false;
      if (!parse_dictionary_line(line, entry, inflection, &is_inflection)) return false;
      if (is_inflection) {
        found.inflections.push_back(std::move(inflection));
      } else {
        found.entries.push_back(std::move(entry));
      }
    }
    at = after;
  }
  return true;
}

bool Dictionary::each_entry(const std::function<void(const DictionaryEntry&)>& visit) {
  if (!file_->seek(body_)) return false;
  std::string pending;
  char piece[64 * 1024];
  DictionaryEntry entry;
  Inflection inflection;
  for (long long left = size_ - body_; left > 0;) {
    const long long n = file_->read(piece, sizeof piece);
    if (n <= 0) return false;
    left -= n;
    pending.append(piece, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      bool is_inflection = false;
      const std::string_view line(pending.data() + start, end - start);
      if (!parse_dictionary_line(line, entry, inflection, &is_inflection)) return false;
      if (!is_inflection) visit(entry);
    }
    pending.erase(0, start);
    if (pending.size() > kMaxLine) return false;
  }
  return pending.empty();
}

std::string phonetics_of(Dictionary& dictionary, std::string_view english) {
  DictionaryFind found;
  if (!dictionary.find(english, found)) return "";
  for (const DictionaryEntry& entry : found.entries) {
    if (entry.word == english) return entry.ipa;
  }
  return "";
}
