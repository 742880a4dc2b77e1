// `quillbee import`: adding the word pairs of a CSV or TSV file, or of a word
// list from another system, to word.list. Each pair is appended on its own, as
// the add screen appends, so an import cut short leaves whole records only.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "console/console.h"
#include "text/encoding.h"
#include "text/printable.h"
#include "transfer/file_bytes.h"
#include "transfer/import_rows.h"
#include "transfer/import_survey.h"
#include "transfer/pair_rules.h"
#include "transfer/transfer.h"
#include "word_store/word_list_file.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

namespace {

std::string reason_text(Refusal refusal) {
  switch (refusal) {
    case Refusal::kNone:
      break;
    case Refusal::kNoMeaning:
      return "缺少中文意思";
    case Refusal::kNoEnglish:
      return "缺少英文单词";
    case Refusal::kSeveralMeanings:
      return "有不止一列含汉字，分不清哪一列是中文意思";
    case Refusal::kSeveralEnglish:
      return "有不止一列不含汉字，分不清哪一列是英文单词";
    case Refusal::kSpaceInEnglish:
      return "英文单词中有空格";
    case Refusal::kBlankInMeaning:
      return "中文意思中有空格或换行，word.list无法保存";
    case Refusal::kTooLong:
      return "单词过长（最多" + std::to_string(kMaxWordBytes) + "字节）";
    case Refusal::kTooManyFields:
      return "列数过多（最多" + std::to_string(kMaxFields) + "列）";
    case Refusal::kUnclosedQuote:
      return "引号没有闭合";
    case Refusal::kNotUtf8:
      return "不是有效的UTF-8文本（按文件中的其他行，本文件是UTF-8编码）";
    case Refusal::kNotGbk:
      return "不是有效的GBK文本（按文件中的其他行，本文件是GBK编码）";
    case Refusal::kNotInListEncoding:
      return "含有word.list的编码无法保存的字符";
  }
  return "";
}

Refusal refusal_for(RowProblem problem) {
  switch (problem) {
    case RowProblem::kNone:
      break;
    case RowProblem::kTooLong:
      return Refusal::kTooLong;
    case RowProblem::kTooManyFields:
      return Refusal::kTooManyFields;
    case RowProblem::kUnclosedQuote:
      return Refusal::kUnclosedQuote;
  }
  return Refusal::kNone;
}

std::string pair_key(std::string_view english, std::string_view meaning) {
  // No word holds a tab, so the key is the pair's alone.
  std::string key(english);
  key += '\t';
  key += meaning;
  return key;
}

class Import {
 public:
  Import(Disk& disk, const ImportSurvey& survey, bool dry_run, Outcome& outcome)
      : survey_(survey), dry_run_(dry_run), outcome_(outcome), appender_(disk) {
    for (int slot = 1; slot <= k; ++slot)
      in_list_.insert(pair_key(wlist[slot].english, wlist[slot].chinese));
    if (survey.kind == ImportKind::kWordList) columns_.by_position = true;
    // Only the last word loaded can lack its meaning: the list ends in it.
    if (k > 0 && wlist[k].chinese.empty()) dangling_word_ = wlist[k].english;
  }

  // Returns false when word.list stopped taking records.
  bool take(const Row& row) {
    const bool first_row = survey_.kind == ImportKind::kTable && !seen_row_;
    seen_row_ = true;
    // A row cut short may end inside a character: what cut it is the reason.
    if (row.problem != RowProblem::kNone) {
      refuse(row.line, refusal_for(row.problem));
      return true;
    }
    std::vector<std::string> fields;
    fields.reserve(row.fields.size());
    for (const std::string& field : row.fields) {
      std::optional<std::string> text = to_utf8(field);
      if (!text) {
        refuse(row.line,
               survey_.encoding == TextEncoding::kGbk ? Refusal::kNotGbk : Refusal::kNotUtf8);
        return true;
      }
      fields.push_back(std::move(*text));
    }
    if (first_row && read_column_names(fields, false, columns_)) return true;
    const Pair pair = pick_pair(fields, columns_);
    if (pair.blank) return true;
    if (pair.refusal != Refusal::kNone) {
      refuse(row.line, pair.refusal);
      return true;
    }
    const std::optional<std::string> english = utf8_to_list_text(pair.english);
    const std::optional<std::string> meaning = utf8_to_list_text(pair.meaning);
    if (!english || !meaning) {
      refuse(row.line, Refusal::kNotInListEncoding);
      return true;
    }
    return add(row.line, *english, *meaning);
  }

  void name_columns(const std::string& header) {
    std::vector<std::string> names(1);
    for (char byte : header) {
      if (byte == survey_.delimiter) {
        names.emplace_back();
      } else {
        names.back().push_back(byte);
      }
    }
    for (std::string& name : names) {
      std::optional<std::string> text = to_utf8(name);
      if (!text) return;
      name = std::move(*text);
    }
    read_column_names(names, true, columns_);
  }

  // The closing lines; fails the outcome when rows were refused.
  void finish() {
    if (full_rows_ > 0) {
      print_out("单词表已满（最多" + std::to_string(kTableCapacity) + "个单词），第" +
                std::to_string(first_full_line_) + "行起有" + std::to_string(full_rows_) +
                "行未添加\n");
    }
    const std::string counts = std::to_string(added_) + "个单词，跳过" + std::to_string(skipped_) +
                               "个（单词表中已有或文件中重复），拒绝" +
                               std::to_string(refused_ + full_rows_) + "行\n";
    print_out(dry_run_ ? "试运行，word.list未改动：将添加" + counts : "已添加" + counts);
    if (refused_ + full_rows_ > 0) outcome_.end = Outcome::End::kFailed;
  }

 private:
  std::optional<std::string> to_utf8(const std::string& field) const {
    if (survey_.encoding == TextEncoding::kGbk) return gbk_to_utf8(field);
    if (!is_valid_utf8(field)) return std::nullopt;
    return field;
  }

  void refuse(long long line, Refusal refusal) {
    ++refused_;
    print_out("第" + std::to_string(line) + "行：" + reason_text(refusal) + "\n");
  }

  bool add(long long line, const std::string& english, const std::string& meaning) {
    std::string key = pair_key(english, meaning);
    if (in_list_.count(key) != 0) {
      ++skipped_;
      return true;
    }
    if (table_full()) {
      full(line);
      return true;
    }
    const AppendOutcome outcome = append(english, meaning);
    if (outcome == AppendOutcome::kFull) {
      full(line);
      return true;
    }
    if (outcome != AppendOutcome::kAdded) {
      stop(line, outcome);
      return false;
    }
    store_entry(english, meaning);
    in_list_.insert(std::move(key));
    ++added_;
    return true;
  }

  // A dry run foresees what the list as loaded lets the real run do.
  AppendOutcome append(const std::string& english, const std::string& meaning) {
    if (!dry_run_) {
      const AppendOutcome outcome = appender_.append(english, meaning);
      if (outcome == AppendOutcome::kDangling) dangling_word_ = appender_.dangling_word();
      return outcome;
    }
    return dangling_word_ ? AppendOutcome::kDangling : AppendOutcome::kAdded;
  }

  void full(long long line) {
    if (full_rows_++ == 0) first_full_line_ = line;
  }

  void stop(long long line, AppendOutcome outcome) {
    const std::string rest = "，第" + std::to_string(line) + "行起未导入";
    if (outcome == AppendOutcome::kDangling) {
      outcome_.fail(Outcome::End::kFailed, "word.list的最后一个单词“" + *dangling_word_ +
                                               "”没有中文意思，请先修正word.list文件" + rest);
    } else if (outcome == AppendOutcome::kDamaged) {
      outcome_.fail(Outcome::End::kFailed, "word.list文件已损坏（有单词超过" +
                                               std::to_string(kMaxWordBytes) + "字节）" + rest);
    } else {
      outcome_.fail(Outcome::End::kFailed, "无法写入word.list文件" + rest);
    }
  }

  const ImportSurvey& survey_;
  const bool dry_run_;
  Outcome& outcome_;
  Columns columns_;
  bool seen_row_ = false;
  std::unordered_set<std::string> in_list_;
  WordListAppender appender_;
  std::optional<std::string> dangling_word_;
  long long added_ = 0;
  long long skipped_ = 0;
  long long refused_ = 0;
  long long full_rows_ = 0;
  long long first_full_line_ = 0;
};

// Makes the word table hold word.list, creating an empty list when there is
// none; false, failing the outcome, when the list cannot be used.
bool prepare_list(Disk& disk, bool dry_run, Outcome& outcome) {
  const ListLoad load = load_word_list(disk);
  if (load.state == ListState::kMissing) {
    if (dry_run) {
      print_out("找不到word.list文件，导入时将新建\n");
      return true;
    }
    if (!create_word_list(disk)) {
      outcome.fail(Outcome::End::kFailed, "无法新建word.list文件");
      return false;
    }
    print_out("已新建word.list文件\n");
    return true;
  }
  if (load.state != ListState::kLoaded) {
    outcome.fail(Outcome::End::kFailed, describe_list_problem(load));
    return false;
  }
  return true;
}

}  // namespace

Outcome import_words(Disk& disk, const std::string& path, bool dry_run) {
  Outcome outcome;
  OpenStatus status;
  long long size = -1;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(path.c_str(), &status, &size);
  const std::string named = "文件“" + printable(path) + "”";
  if (status == OpenStatus::kMissing)
    return outcome.fail(Outcome::End::kBadInput, "找不到" + named);
  const ImportSurvey survey =
      status == OpenStatus::kOpened ? survey_import_file(*file, size) : ImportSurvey{};
  if (status != OpenStatus::kOpened || survey.read_failed || !file->seek(survey.skip_bytes)) {
    return outcome.fail(Outcome::End::kBadInput, "无法读取" + named);
  }
  if (survey.utf16) {
    return outcome.fail(Outcome::End::kBadInput, named + "是UTF-16编码，请先另存为UTF-8或GBK编码");
  }
  if (!prepare_list(disk, dry_run, outcome)) return outcome;

  Import import(disk, survey, dry_run, outcome);
  if (survey.has_columns) import.name_columns(survey.columns);
  FileBytes bytes(*file, survey.skip_bytes, size - survey.skip_bytes);
  Row row;
  bool going = true;
  if (survey.kind == ImportKind::kWordList) {
    std::string version;
    read_word_from(bytes, version);
    while (going && read_word_list_row(bytes, row)) going = import.take(row);
  } else {
    while (going && read_delimited_row(bytes, survey.delimiter, row)) going = import.take(row);
  }
  import.finish();
  if (bytes.failed()) outcome.fail(Outcome::End::kBadInput, "无法读取" + named);
  return outcome;
}
