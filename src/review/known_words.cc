// Reading, changing and replacing word.known.
#include "review/known_words.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include "text/encoding.h"
#include "text/tokenizer.h"
#include "text/utf8.h"
#include "word_store/word_list_file.h"

namespace {

// 10000 words of the list with their meanings fit many times over; a
// longer file is refused.
constexpr std::size_t kMaxKnownBytes = std::size_t{1} << 24;

// Calls visit(line, number) for each line without its line break.
template <typename Visit>
void each_line(std::string_view text, Visit visit) {
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(text.substr(0, end == std::string_view::npos ? text.size() : end + 1), ++number);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

// The words of a line that is not a comment: one or two of them.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && is_blank(static_cast<unsigned char>(line[at]))) ++at;
    const std::size_t start = at;
    while (at < line.size() && !is_blank(static_cast<unsigned char>(line[at]))) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// The word a line of one or more words stands for: "english meaning", the
// English alone, or a phrase written by hand with plain spaces before its
// meaning ("give up 放弃", kept as word.list keeps it); nothing for a line of
// more words whose last is plain ASCII.
std::optional<KnownWord> known_word_of(const std::vector<std::string_view>& words) {
  if (words.size() <= 2)
    return KnownWord{std::string(words[0]), words.size() == 2 ? std::string(words[1]) : ""};
  const std::string_view meaning = words.back();
  if (std::all_of(meaning.begin(), meaning.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::nullopt;
  std::string english(words[0]);
  for (std::size_t i = 1; i + 1 < words.size(); ++i) english.append(u8"\u3000").append(words[i]);
  return KnownWord{english, std::string(meaning)};
}

bool is_comment_or_blank(std::string_view line) {
  const std::string_view text = trimmed(line);
  return text.empty() || text.front() == '#';
}

}  // namespace

KnownWords parse_known_words(std::string_view text) {
  KnownWords known;
  each_line(without_byte_order_mark(text), [&known](std::string_view line, int number) {
    if (is_comment_or_blank(line)) return;
    std::optional<KnownWord> word = known_word_of(words_of(line));
    if (!word || !is_valid_utf8(line)) {
      known.bad_lines.push_back(number);
      return;
    }
    known.words.push_back(std::move(*word));
  });
  return known;
}

std::string with_known_word(std::string_view text, std::string_view english,
                            std::string_view chinese) {
  std::string out(text);
  if (out.empty()) {
    // UTF-8 on every system, like the words.
    out =
        u8"# quillbee中认识的单词，不再复习：每行一个单词和它的中文意思；"
        u8"复习时输入!添加，quillbee known --remove 单词 删除\n";
  } else if (out.back() != '\n') {
    out += '\n';
  }
  out.append(english).append(" ").append(chinese).append("\n");
  return out;
}

std::string without_known_word(std::string_view text, std::string_view english, int* removed) {
  std::string out;
  *removed = 0;
  each_line(text, [&](std::string_view line, int) {
    if (!is_comment_or_blank(line)) {
      const std::vector<std::string_view> words = words_of(line);
      const std::optional<KnownWord> word = known_word_of(words);
      if (word ? word->english == english : words[0] == english) {
        ++*removed;
        return;
      }
    }
    out.append(line);
  });
  return out;
}

KnownFile read_known_file(Disk& disk) {
  KnownFile known;
  known.status = read_file_text(disk, kKnownName, kMaxKnownBytes + 1, &known.text);
  if (!known.status.ok()) {
    known.text.clear();
    return known;
  }
  // A file read in part would be written back cut short.
  if (known.text.size() > kMaxKnownBytes) {
    known.status = {FileStatus::Kind::kUnreadable};
    known.text.clear();
    return known;
  }
  // Line breaks are the system's when written (CR LF on Windows), so they
  // are read back as bare line feeds, and a rewrite does not double them.
  std::size_t kept = 0;
  for (std::size_t at = 0; at < known.text.size(); ++at) {
    if (known.text[at] == '\r' && at + 1 < known.text.size() && known.text[at + 1] == '\n') {
      continue;
    }
    known.text[kept++] = known.text[at];
  }
  known.text.resize(kept);
  return known;
}

bool write_known_file(Disk& disk, std::string_view text, std::string* reason) {
  int error = 0;
  if (disk.replace_file(kKnownName, text, &error)) return true;
  *reason = describe_file_error(error);
  return false;
}

namespace {

// Reads word.known and writes back what change makes of its text (unless
// that is the same), under word.list's lock as every change beside the list:
// two copies marking words at once both keep theirs.
bool change_known_file(Disk& disk, const std::function<std::string(const std::string&)>& change,
                       std::string* reason) {
  FileStatus status;
  // Locked to read, so a read-only list does not stop it.
  const std::unique_ptr<AppendFile> list = disk.lock(
      kWordListName, IfMissing::kFail, Access::kReadOnly, &status, LockedFile::Renamed::kOver);
  if (!list) {
    *reason =
        describe_file_error(status.is(FileStatus::Kind::kMissing) ? ENOENT : status.error_number);
    return false;
  }
  const KnownFile file = read_known_file(disk);
  if (file.status.is(FileStatus::Kind::kUnreadable)) {
    *reason = "无法读取";
    return false;
  }
  const std::string text = change(file.text);
  return text == file.text || write_known_file(disk, text, reason);
}

}  // namespace

bool add_known_word(Disk& disk, std::string_view english, std::string_view chinese,
                    std::string* reason) {
  return change_known_file(
      disk, [&](const std::string& text) { return with_known_word(text, english, chinese); },
      reason);
}

bool remove_known_word(Disk& disk, std::string_view english, int* removed, std::string* reason) {
  return change_known_file(
      disk, [&](const std::string& text) { return without_known_word(text, english, removed); },
      reason);
}
