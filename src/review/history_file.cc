// Reading word.history in pieces, never more than a line held, and appending
// to it under word.list's lock.
#include "review/history_file.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "text/tokenizer.h"
#include "text/utf8.h"
#include "word_store/piece_reader.h"
#include "word_store/word_list_file.h"

namespace {

// The longest line an answer can make: two words and a typed answer, each of
// which may grow by half when GBK is converted to UTF-8, and the short fields.
constexpr std::size_t kMaxLineBytes = 9 * kMaxWordBytes / 2 + 64;

}  // namespace

HistoryScan scan_history(Disk& disk, const char* path,
                         const std::function<bool(const HistoryEntry&)>& visit) {
  return scan_history_from(
      disk, path, [&visit](const HistoryEntry& entry, const HistoryPlace&) { return visit(entry); },
      nullptr);
}

HistoryScan scan_history_from(
    Disk& disk, const char* path,
    const std::function<bool(const HistoryEntry&, const HistoryPlace&)>& visit,
    const HistoryResume* resume) {
  HistoryScan scan;
  long long size = 0;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(path, &scan.status, &size);
  if (!file) return scan;

  // One buffer serves both passes: the digest's reader is replaced by the
  // lines' reader, which goes on from where it stopped.
  std::optional<PieceReader> reader;
  // The bytes before the place resumed at are digested, not read as lines.
  if (resume != nullptr) {
    reader.emplace(*file, resume->offset);
    const FileStatus digested = read_pieces(*reader, [&scan](std::string_view piece) {
      scan.read.add(piece);
      return true;
    });
    if (!digested.ok()) {
      scan.status = digested;
      return scan;
    }
    if (scan.read.length() != resume->offset || scan.read.value() != resume->digest) {
      scan.start_differs = true;
      return scan;
    }
    scan.damaged = resume->damaged;
  }
  std::string line;
  bool overlong = false;
  // A file saved by Notepad may start with a UTF-8 byte order mark.
  bool first_line = scan.read.length() == 0;
  const auto take = [&](std::string_view text, std::string_view before) {
    if (first_line) text = without_byte_order_mark(text);
    first_line = false;
    if (text.empty()) return;
    const auto entry = parse_history_fields(text);
    if (!entry || (!visit(*entry, HistoryPlace(scan.read, before, scan.damaged)) &&
                   !history_words_valid(*entry))) {
      ++scan.damaged;
    }
  };
  const auto finish_line = [&] {
    if (overlong) {
      ++scan.damaged;
    } else {
      take(line, {});
      scan.read.add(line);
    }
    line.clear();
    overlong = false;
  };
  reader.emplace(*file, -1);
  for (std::string_view chunk = reader->next(); !chunk.empty(); chunk = reader->next()) {
    std::string_view rest = chunk;
    // Bytes of the chunk read but not yet digested: from here up to where
    // the scan is, less a line held (digested when it is whole).
    const char* unfed = chunk.data();
    scan.ends_at_line_break = rest.back() == '\n';
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      // A line wholly inside the chunk is read where it is.
      if (line.empty() && !overlong && end != std::string_view::npos) {
        take(piece, std::string_view(unfed, static_cast<std::size_t>(piece.data() - unfed)));
        rest.remove_prefix(end + 1);
        continue;
      }
      scan.read.add(std::string_view(unfed, static_cast<std::size_t>(piece.data() - unfed)));
      unfed = piece.data();
      if (!overlong && line.size() + piece.size() > kMaxLineBytes) {
        overlong = true;
        scan.read.add(line);
        std::string().swap(line);
      }
      if (!overlong) {
        line.append(piece);
        unfed = piece.data() + piece.size();
      }
      if (end == std::string_view::npos) break;
      finish_line();
      rest.remove_prefix(end + 1);
    }
    scan.read.add(
        std::string_view(unfed, static_cast<std::size_t>(chunk.data() + chunk.size() - unfed)));
  }
  if (reader->failed()) scan.status = {FileStatus::Kind::kUnreadable};
  finish_line();
  return scan;
}

HistoryAppend append_history(Disk& disk, const HistoryEntry& entry) {
  FileStatus status;
  // Locked to read: review never changes word.list, which may be read-only.
  const std::unique_ptr<AppendFile> list = disk.lock(
      kWordListName, IfMissing::kFail, Access::kReadOnly, &status, LockedFile::Renamed::kOver);
  if (status.is(FileStatus::Kind::kMissing)) return {HistoryAppend::kListGone, nullptr, ""};
  if (!list) {
    return {HistoryAppend::kFailed, kWordListName, describe_file_error(status.error_number)};
  }
  const std::unique_ptr<AppendFile> history =
      disk.lock(kHistoryName, IfMissing::kCreate, Access::kReadWrite, &status);
  if (!history) {
    return {HistoryAppend::kFailed, kHistoryName, describe_file_error(status.error_number)};
  }
  const auto failed = [&history] {
    return HistoryAppend{HistoryAppend::kFailed, kHistoryName,
                         describe_file_error(history->error())};
  };
  // A last line left without its line break (an editor, a crash of another
  // program) would swallow this one, and both would be lost as damaged.
  std::string text = history_line(entry);
  const long long size = history->size();
  if (size < 0) return failed();
  if (size > 0) {
    char last = '\0';
    if (history->read_at(size - 1, &last, 1) != 1) return failed();
    if (last != '\n') text.insert(0, "\n");
  }
  return history->append_synced(text) ? HistoryAppend{HistoryAppend::kAppended, nullptr, ""}
                                      : failed();
}

std::string skipped_history_warning(long long skipped) {
  return "警告：word.history中有" + std::to_string(skipped) + "行无法识别或时间在将来，已跳过\n";
}
