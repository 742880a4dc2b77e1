// list, remove, edit and dedupe: thin drivers over mend_plan.h. The mending
// ones read word.list whole under its lock, plan, keep the bytes before in
// word.list.bak and put the new list in place with replace_file (a new file
// synced, then renamed over the list), so a reader or a killed copy finds the
// old list or the new one, never a part. Another copy adding meanwhile waits
// for the lock, then finds the list renamed over and adds to the new one.
#include "transfer/mend_words.h"

#include <algorithm>

#include "text/ascii_case.h"
#include "text/display_width.h"
#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/printable.h"
#include "text/token_walk.h"
#include "transfer/mend_plan.h"
#include "word_store/piece_reader.h"
#include "word_store/word_list_file.h"
#include "word_store/word_list_loader.h"

namespace {

constexpr const char* kBackupName = "word.list.bak";

ListEncoding own_encoding() {
  return list_text_is_utf8() ? ListEncoding::kUtf8 : ListEncoding::kGbk;
}

std::string problem(FileStatus::Kind kind) { return describe_list_problem({{kind}, "", 0}); }

// Reads the list whole through reader; false, with the reason in outcome,
// when it cannot be read or holds a word too long for any list the program
// wrote (which also keeps a huge sparse file from being read into memory).
bool read_whole(PieceReader& reader, std::string& bytes, Outcome& outcome) {
  TokenWalk walk;
  Token token;
  bool damaged = false;
  const FileStatus read = read_pieces(reader, [&](std::string_view piece) {
    walk.feed(piece);
    TokenWalk::Step step = walk.next(token);
    while (step == TokenWalk::Step::kToken) step = walk.next(token);
    damaged = step == TokenWalk::Step::kTooLong;
    if (damaged) return false;
    bytes.append(piece);
    return true;
  });
  if (!read.ok() || damaged) {
    outcome.fail(Outcome::End::kFailed,
                 problem(damaged ? FileStatus::Kind::kDamaged : FileStatus::Kind::kUnreadable));
    return false;
  }
  return true;
}

bool versioned(const ListLayout& list, Outcome& outcome) {
  if (list.version == kListFormatVersion) return true;
  outcome.fail(Outcome::End::kFailed,
               describe_list_problem({{FileStatus::Kind::kMismatch}, printable(list.version), 0}));
  return false;
}

// A text of the list as the learner reads it, in the program's own encoding.
std::string shown(const ListLayout& list, std::string_view text) {
  const std::optional<std::string> utf8 = utf8_of(list, text);
  if (!utf8) return printable(text);
  const std::string phrase = phrase_shown(*utf8);
  return printable(utf8_to_list_text(phrase).value_or(phrase));
}

std::string shown_record(const ListLayout& list, std::size_t record) {
  const ListRecord& shown_one = list.records[record];
  return shown(list, shown_one.english) + " " + shown(list, shown_one.chinese);
}

// A typed argument (the program's own encoding) as UTF-8; the bytes as they
// are when they are not valid, so they match nothing.
std::string typed_utf8(const std::string& typed) {
  return list_text_to_utf8(typed).value_or(typed);
}

// word.list read under its lock, which is held until the rewrite is done.
struct HeldList {
  std::unique_ptr<AppendFile> file;
  std::string bytes;
};

bool hold_list(Disk& disk, HeldList& held, Outcome& outcome) {
  FileStatus status;
  held.file = disk.lock(kWordListName, IfMissing::kFail, Access::kReadWrite, &status,
                        LockedFile::Renamed::kOver);
  if (!held.file) {
    outcome.fail(Outcome::End::kFailed,
                 status.is(FileStatus::Kind::kMissing)
                     ? problem(FileStatus::Kind::kMissing)
                     : "无法改写word.list：" + describe_file_error(status.error_number));
    return false;
  }
  // Only what the file held when it was locked.
  const long long size = held.file->size();
  if (size < 0) {
    outcome.fail(Outcome::End::kFailed, problem(FileStatus::Kind::kUnreadable));
    return false;
  }
  PieceReader reader(*held.file, size);
  return read_whole(reader, held.bytes, outcome);
}

// Keeps the bytes before as word.list.bak, then puts the new bytes in place.
bool rewrite(Disk& disk, const HeldList& held, const std::string& bytes, Outcome& outcome) {
  int error = 0;
  if (!disk.replace_file(kBackupName, held.bytes, &error, LineBreaks::kAsGiven)) {
    outcome.fail(Outcome::End::kFailed,
                 "无法保存word.list.bak：" + describe_file_error(error) + "，word.list未改动");
    return false;
  }
  if (!disk.replace_file(kWordListName, bytes, &error, LineBreaks::kAsGiven)) {
    outcome.fail(Outcome::End::kFailed,
                 "无法改写word.list：" + describe_file_error(error) + "，word.list未改动");
    return false;
  }
  return true;
}

void said_backup(Screen& screen) { screen.say("改动前的单词表已保存为word.list.bak\n"); }

}  // namespace

Outcome list_words(Disk& disk, std::string_view search, const Phonetics& phonetics,
                   std::string* text) {
  Outcome outcome;
  FileStatus status;
  long long size = 0;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(kWordListName, &status, &size);
  if (!file) return outcome.fail(Outcome::End::kFailed, describe_list_problem({status, "", 0}));
  std::string bytes;
  PieceReader reader(*file, std::max(size, 0LL));
  if (!read_whole(reader, bytes, outcome)) return outcome;
  const ListLayout list = lay_out(bytes, own_encoding());
  if (!versioned(list, outcome)) return outcome;
  const std::string wanted = phrase_shown(phrase_stored(typed_utf8(std::string(search))));
  struct Row {
    std::string english;
    std::string phonetics;
    std::string meaning;
  };
  std::vector<Row> rows;
  std::size_t width = 0;
  std::size_t phonetics_width = 0;
  for (const ListRecord& record : list.records) {
    const auto shown_part = [&](std::string_view part) {
      const std::optional<std::string> utf8 = utf8_of(list, part);
      return printable_utf8(utf8 ? *utf8 : std::string(part));
    };
    Row row{phrase_shown(shown_part(record.english)), "", shown_part(record.chinese)};
    if (!wanted.empty() &&
        ascii_lower(row.english).find(ascii_lower(wanted)) == std::string::npos &&
        row.meaning.find(wanted) == std::string::npos) {
      continue;
    }
    if (phonetics) {
      const std::string ipa = phonetics(row.english);
      if (!ipa.empty()) row.phonetics = "/" + printable_utf8(ipa) + "/";
    }
    width = std::max(width, display_width(row.english));
    phonetics_width = std::max(phonetics_width, display_width(row.phonetics));
    rows.push_back(std::move(row));
  }
  for (const Row& row : rows) {
    std::string line = row.english;
    line.append(width - display_width(row.english) + 2, ' ');
    if (phonetics_width > 0) {
      line += row.phonetics;
      line.append(phonetics_width - display_width(row.phonetics) + 2, ' ');
    }
    line += row.meaning;
    // GBK (Windows) has no IPA, and a UTF-8 list there may hold other
    // characters it lacks: each is shown as '?'.
    *text += utf8_to_list_text_shown(line);
    *text += '\n';
  }
  const std::string total = std::to_string(list.records.size());
  if (wanted.empty()) {
    *text += "共" + total + "个单词\n";
  } else if (rows.empty()) {
    *text += "没有找到含“" + printable(search) + "”的单词（共" + total + "个单词）\n";
  } else {
    *text += "找到" + std::to_string(rows.size()) + "个含“" + printable(search) + "”的单词（共" +
             total + "个单词）\n";
  }
  return outcome;
}

Outcome remove_words(Disk& disk, const std::vector<std::string>& words, Screen& screen) {
  Outcome outcome;
  HeldList held;
  if (!hold_list(disk, held, outcome)) return outcome;
  const ListLayout list = lay_out(held.bytes, own_encoding());
  if (!versioned(list, outcome)) return outcome;
  const RecordNames names(list);
  std::vector<std::size_t> going;
  for (const std::string& word : words) {
    const std::vector<std::size_t> named = names.named(typed_utf8(word));
    if (named.empty()) outcome.fail(Outcome::End::kFailed, "单词表中没有“" + printable(word) + "”");
    going.insert(going.end(), named.begin(), named.end());
  }
  std::sort(going.begin(), going.end());
  going.erase(std::unique(going.begin(), going.end()), going.end());
  if (going.empty()) return outcome;
  std::vector<Splice> splices;
  for (std::size_t record : going) splices.push_back(removal_of(list, record));
  if (!rewrite(disk, held, spliced(held.bytes, splices), outcome)) return outcome;
  for (std::size_t record : going) screen.say("已删除：" + shown_record(list, record) + "\n");
  said_backup(screen);
  return outcome;
}

Outcome edit_word(Disk& disk, const std::string& word, const WordChange& change, Screen& screen) {
  Outcome outcome;
  HeldList held;
  if (!hold_list(disk, held, outcome)) return outcome;
  const ListLayout list = lay_out(held.bytes, own_encoding());
  if (!versioned(list, outcome)) return outcome;
  const std::vector<std::size_t> named = records_named(list, typed_utf8(word));
  if (named.empty()) {
    return outcome.fail(Outcome::End::kFailed, "单词表中没有“" + printable(word) + "”");
  }
  if (named.size() > 1) {
    return outcome.fail(Outcome::End::kFailed,
                        "单词表中有" + std::to_string(named.size()) + "个“" + printable(word) +
                            "”，请先用quillbee dedupe合并，或用quillbee remove删除");
  }
  const ListRecord& record = list.records[named.front()];
  if (change.english) {
    for (std::size_t other : records_named(list, phrase_shown(*change.english))) {
      if (other == named.front()) continue;
      return outcome.fail(Outcome::End::kFailed,
                          "单词表中已有“" + shown_record(list, other) + "”，word.list未改动");
    }
  }
  const auto encoded = [&](const std::optional<std::string>& utf8) {
    std::optional<std::string> text = utf8 ? in_list_encoding(list, *utf8) : std::nullopt;
    if (utf8 && !text) {
      outcome.fail(Outcome::End::kFailed,
                   "新的内容含有单词表的编码（GBK）无法表示的字，word.list未改动");
    }
    return text;
  };
  const std::optional<std::string> english = encoded(change.english);
  const std::optional<std::string> meaning = encoded(change.meaning);
  if (outcome.end != Outcome::End::kDone) return outcome;
  std::vector<Splice> splices;
  const auto replace = [&](std::string_view token, const std::optional<std::string>& text) {
    if (!text || *text == token) return;
    const std::size_t at = static_cast<std::size_t>(token.data() - held.bytes.data());
    splices.push_back(Splice{at, at + token.size(), *text});
  };
  replace(record.english, english);
  if (record.chinese.empty() && meaning) {
    // A last word without its meaning gets one right after it.
    const std::size_t end =
        static_cast<std::size_t>(record.english.data() - held.bytes.data()) + record.english.size();
    splices.push_back(Splice{end, end, " " + *meaning});
  } else {
    replace(record.chinese, meaning);
  }
  const std::string before = shown_record(list, named.front());
  if (splices.empty()) {
    screen.say("“" + before + "”没有改动\n");
    return outcome;
  }
  const std::string after = spliced(held.bytes, splices);
  if (!rewrite(disk, held, after, outcome)) return outcome;
  const ListLayout edited = lay_out(after, list.encoding);
  screen.say("已修改：" + before + " → " + shown_record(edited, named.front()) + "\n");
  said_backup(screen);
  return outcome;
}

Outcome dedupe_words(Disk& disk, ListWrite rewrite_mode, Screen& screen) {
  Outcome outcome;
  HeldList held;
  if (!hold_list(disk, held, outcome)) return outcome;
  const ListLayout list = lay_out(held.bytes, own_encoding());
  if (!versioned(list, outcome)) return outcome;
  const std::vector<DuplicateGroup> groups = duplicate_groups(list);
  if (groups.empty()) {
    screen.say("没有重复的单词，word.list未改动\n");
    return outcome;
  }
  const std::string count = std::to_string(groups.size());
  if (rewrite_mode == ListWrite::kWrite &&
      !rewrite(disk, held, spliced(held.bytes, joining(list, groups)), outcome)) {
    return outcome;
  }
  for (const DuplicateGroup& group : groups) {
    const std::size_t first = group.records.front();
    screen.say("合并" + std::to_string(group.records.size()) + "个“" +
               shown(list, list.records[first].english) + "”：" + shown(list, group.meaning) +
               "\n");
  }
  if (rewrite_mode == ListWrite::kDryRun) {
    screen.say("试运行，word.list未改动：将合并" + count + "组重复的单词\n");
    return outcome;
  }
  screen.say("已合并" + count + "组重复的单词\n");
  said_backup(screen);
  return outcome;
}
