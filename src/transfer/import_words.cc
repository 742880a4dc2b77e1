// `quillbee import`: adding the word pairs of a CSV or TSV file, a plain-text
// vocabulary list, or a word list from another system, to word.list. Rows
// are made pairs here, each pair judged by the PairJudge, and the entries
// taken go to the sink at the end: appended as one batch, so that an import
// adds all it reports or nothing, or said on screen in a dry run.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "text/encoding.h"
#include "text/printable.h"
#include "text/unicode_classes.h"
#include "transfer/dictionary_meanings.h"
#include "transfer/entry_lines.h"
#include "transfer/file_bytes.h"
#include "transfer/import_progress.h"
#include "transfer/import_report.h"
#include "transfer/import_rows.h"
#include "transfer/import_sink.h"
#include "transfer/import_survey.h"
#include "transfer/pair_judge.h"
#include "transfer/pair_rules.h"
#include "transfer/prepared_row.h"
#include "transfer/refusal_tally.h"
#include "transfer/row_encoding.h"
#include "transfer/transfer.h"
#include "transfer/vocabulary_line.h"
#include "word_store/word_list_file.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_notes.h"
#include "word_store/word_table.h"

namespace {

// The columns of a word list are in place, and a list the program exported
// comes back as it was, whatever an English word from elsewhere would have to be.
Columns columns_for(const ImportSurvey& survey) {
  Columns columns;
  if (survey.kind == ImportKind::kWordList) {
    columns.by_position = true;
    // The learner's own list: its records are taken as they stand.
    columns.head_case = HeadCase::kRecord;
  }
  if (survey.exported) columns.head_case = HeadCase::kExported;
  return columns;
}

// A list's own records, exported or in word.list form, stay the records they
// were: only a list from elsewhere has its senses joined.
JoinSenses join_for(const Columns& columns) {
  const bool own_records =
      columns.head_case == HeadCase::kRecord || columns.head_case == HeadCase::kExported;
  return own_records ? JoinSenses::kKeepRecords : JoinSenses::kJoin;
}

// Turns rows into pairs, has each judged, and counts what became of it; the
// entries taken go to the sink at the end.
class Import {
 public:
  Import(Disk& disk, const TableView& list, const ImportSurvey& survey, ImportSink& sink,
         ImportReport& report, Outcome& outcome)
      : list_(list),
        survey_(survey),
        sink_(sink),
        report_(report),
        outcome_(outcome),
        columns_(columns_for(survey)),
        judge_(list, join_for(columns_)),
        lines_(EntrySink{
            [this](Entry& entry) { take_entry(entry); },
            [this](Entry& entry) { skip_without_chinese(entry); },
            [this] { ++report_.skipped_lines; }, [this] { ++report_.headings; },
            [this](Refusal refusal, long long line) { report_.refusals.add(refusal, line); }}),
        meanings_(disk) {
    if (survey.headers.has_columns) name_columns(survey.headers.columns);
    columns_.left_out |= survey.headers.left_out;
    // A header names the columns, or a word list has them in place; else the
    // first rows tell which to leave out.
    if (survey.kind == ImportKind::kTable && !columns_.by_position) sample_.start();
  }

  // False when word.list cannot take records: the rest need not be read.
  // The row's fields are taken, not copied.
  bool take(Row& row) {
    const bool first_row = !seen_row_;
    seen_row_ = true;
    if (survey_.kind == ImportKind::kLines) return take_line(row);
    Prepared prepared = prepare_row(row, survey_);
    if (survey_.kind == ImportKind::kTable && first_row && prepared.refusal == Refusal::kNone &&
        read_column_names(prepared.fields, OtherNames::kAllowed, columns_)) {
      columns_.left_out |= survey_.headers.left_out;
      sample_.named();
      return true;
    }
    if (!sample_.sampling()) return take_prepared(prepared);
    if (!sample_.hold(std::move(prepared))) return true;
    return end_sample();
  }

  // Takes the rows held back while the first ones were looked at.
  bool end_sample() {
    if (!sample_.sampling()) return true;
    const std::vector<Prepared> sample = sample_.end(columns_);
    for (const Prepared& prepared : sample)
      if (!take_prepared(prepared)) return false;
    return true;
  }

  // A pair made from the dictionary (a book's word, a looked-up word).
  bool take_given(long long line, const std::string& english, const std::string& meaning) {
    Pair pair;
    pair.english = english;
    pair.meaning = meaning;
    // The dictionary may be any file QUILLBEE_DICTIONARY names: a word.list
    // record never has an empty meaning or a control character.
    if (meaning.empty()) pair.refusal = Refusal::kNoMeaning;
    if (holds_control_character(english) || holds_control_character(meaning)) {
      pair.refusal = Refusal::kControlCharacter;
    }
    return take_pair(line, pair, kFromDictionary);
  }

  // Hands the entries taken to the sink; fails the outcome when rows were
  // refused or the list could not take them.
  void finish() {
    if (survey_.kind == ImportKind::kLines) lines_.finish();
    bool stopped = stopped_;
    if (!stopped) {
      std::vector<HeldEntry>& entries = judge_.held();
      const AppendOutcome written = sink_.write(entries, report_, outcome_);
      if (written != AppendOutcome::kAdded) {
        const std::string dangling =
            written == AppendOutcome::kDangling ? sink_.dangling_word() : "";
        outcome_.fail(Outcome::End::kFailed,
                      stopped_at(entries.empty() ? 0 : entries.front().line, written, dangling));
        stopped = true;
      }
    }
    const long long refused = report_.refusals.rows() + report_.full_rows;
    if (!stopped && refused > 0) outcome_.end = Outcome::End::kFailed;
  }

 private:
  static constexpr bool kFromDictionary = true;
  // Bare words the dictionary lacks, named in the summary.
  static constexpr std::size_t kUnknownWordsShown = 10;

  void name_columns(const std::string& header) {
    std::vector<std::string> names(1);
    for (char byte : header) {
      if (byte == survey_.headers.delimiter) {
        names.emplace_back();
      } else {
        names.back().push_back(byte);
      }
    }
    if (decode_row(names, survey_.skip_bytes > 0, survey_.encoding) != Refusal::kNone) return;
    read_column_names(names, OtherNames::kAllowed, columns_);
  }

  bool take_prepared(const Prepared& prepared) {
    if (prepared.refusal != Refusal::kNone) {
      report_.refusals.add(prepared.refusal, prepared.line);
      return true;
    }
    if (is_heading_row(prepared.fields)) {
      ++report_.headings;
      return true;
    }
    const Pair pair = pick_pair(prepared.fields, columns_);
    // A one-column file of English words: a bare word list.
    if (pair.refusal == Refusal::kNoMeaning && survey_.kind == ImportKind::kTable &&
        prepared.fields.size() == 1 && is_bare_word(prepared.fields.front())) {
      return take_bare(prepared.line, prepared.fields.front());
    }
    return take_pair(prepared.line, pair, !kFromDictionary);
  }

  // A spreadsheet's title or unit row: one cell, a heading ("Unit 2", "第 2 页").
  bool is_heading_row(const std::vector<std::string>& fields) const {
    if (survey_.kind != ImportKind::kTable) return false;
    const std::string* only = nullptr;
    for (const std::string& field : fields) {
      if (trim_spaces(field).empty()) continue;
      if (only != nullptr) return false;
      only = &field;
    }
    return only != nullptr && read_vocabulary_line(*only).shape == LineShape::kHeading;
  }

  // A word given on its own: its meaning comes from the dictionary.
  bool take_bare(long long line, std::string_view word) {
    Pair pair;
    pair.english = std::string(word);
    switch (meanings_.meaning_of(word, pair.meaning)) {
      case DictionaryMeanings::Found::kMeaning:
        ++report_.from_dictionary;
        return take_pair(line, pair, kFromDictionary);
      case DictionaryMeanings::Found::kUnknown:
        report_.refusals.add(Refusal::kNotInDictionary, line);
        if (report_.unknown_words.size() < kUnknownWordsShown) {
          std::string text = "第" + std::to_string(line) + "行“" + pair.english + "”";
          const std::vector<std::string> close = meanings_.close_to(word);
          for (std::size_t i = 0; i < close.size(); ++i) {
            text += (i == 0 ? "，你要找的是不是：" : "、") + close[i];
          }
          report_.unknown_words.push_back(text + "\n");
        }
        return true;
      case DictionaryMeanings::Found::kNoDictionary:
        break;
    }
    if (!told_no_dictionary_) outcome_.err += meanings_.problem();
    told_no_dictionary_ = true;
    report_.refusals.add(Refusal::kNoMeaning, line);
    return true;
  }

  bool take_line(Row& row) {
    Prepared prepared = prepare_row(row, survey_);
    if (prepared.refusal != Refusal::kNone) return take_prepared(prepared);
    lines_.take(row.line, read_vocabulary_line(prepared.fields.front()));
    return !stopped_;
  }

  // A head word no meaning came under ("abandon" alone): a bare word list's
  // word, its meaning from the dictionary; anything else is passed over,
  // counted with the lines without Chinese.
  void skip_without_chinese(Entry& entry) {
    if (!is_bare_word(entry.english)) {
      ++report_.skipped_lines;
      return;
    }
    notes_ = &entry.notes;
    take_bare(entry.line, entry.english);
    notes_ = nullptr;
  }

  void take_entry(Entry& entry) {
    // The pair rules check and fold it as they would two columns.
    Columns in_place;
    in_place.by_position = true;
    in_place.head_case = HeadCase::kAsWritten;
    notes_ = &entry.notes;
    take_pair(entry.line, pick_pair({entry.english, entry.meaning}, in_place), !kFromDictionary);
    notes_ = nullptr;
  }

  // Counts the pair's verdict; false when the list takes no more.
  bool take_pair(long long line, const Pair& pair, bool from_dictionary) {
    if (pair.blank) return true;
    const Verdict verdict = judge_.judge(pair, line, from_dictionary);
    switch (verdict.kind) {
      case Verdict::Kind::kRefused:
        report_.refusals.add(verdict.reason, line);
        return true;
      case Verdict::Kind::kListed:
        ++report_.skipped;
        return true;
      case Verdict::Kind::kOtherMeaning:
        ++report_.skipped;
        other_meaning(line, verdict.slot, verdict.meaning);
        return true;
      case Verdict::Kind::kJoined:
        ++report_.joined;
        keep_held_notes(verdict.entry, pair);
        return true;
      case Verdict::Kind::kTaken:
        keep_held_notes(verdict.entry, pair);
        return true;
      case Verdict::Kind::kFull:
        report_.full(line);
        return true;
      case Verdict::Kind::kStop:
        break;
    }
    stopped_ = true;
    outcome_.fail(Outcome::End::kFailed,
                  stopped_at(line, AppendOutcome::kDangling, judge_.dangling_word().value_or("")));
    return false;
  }

  // The notes of the entry being taken, or else a row's phonetics, its one note.
  void keep_held_notes(std::size_t index, const Pair& pair) {
    HeldEntry& entry = judge_.held()[index];
    const std::string english = list_text_to_utf8(entry.english).value_or("");
    if (notes_ != nullptr) {
      for (const std::string& note : *notes_) entry.notes += notes_line(english, note);
    } else if (!pair.phonetics.empty()) {
      entry.notes += notes_line(english, pair.phonetics);
    }
  }

  void other_meaning(long long line, int slot, const std::string& meaning) {
    if (report_.other_meaning_rows++ >= static_cast<long long>(RefusalTally::kShownLines)) return;
    report_.other_meanings.push_back(other_meaning_line(line, list_[slot], meaning));
  }

  const TableView list_;  // word.list as it was loaded
  const ImportSurvey& survey_;
  ImportSink& sink_;
  ImportReport& report_;
  Outcome& outcome_;
  Columns columns_;
  PairJudge judge_;
  EntryLines lines_;
  DictionaryMeanings meanings_;
  RowSample sample_;
  const std::vector<std::string>* notes_ = nullptr;  // the notes of the entry being taken
  bool stopped_ = false;
  bool seen_row_ = false;
  bool told_no_dictionary_ = false;
};

// Loads word.list into table, having the sink create an empty list when there
// is none; false, failing the outcome, when the list cannot be used.
bool prepare_list(Disk& disk, WordTable& table, ImportSink& sink, Outcome& outcome) {
  const ListLoad load = load_word_list(disk, table);
  if (load.state.is(FileStatus::Kind::kMissing)) return sink.missing_list(outcome);
  if (!load.state.ok()) {
    outcome.fail(Outcome::End::kFailed, describe_list_problem(load));
    return false;
  }
  return true;
}

std::unique_ptr<ImportSink> sink_for(Disk& disk, Screen& screen, ListWrite mode) {
  return mode == ListWrite::kDryRun ? dry_run_sink(screen) : batch_sink(disk, screen);
}

}  // namespace

ImportResult import_words(Disk& disk, Screen& screen, const std::string& path, ListWrite mode,
                          const ImportProgress::Now& now) {
  ImportResult result;
  Outcome& outcome = result.outcome;
  FileStatus status;
  long long size = -1;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(path.c_str(), &status, &size);
  const std::string named = "文件“" + printable(path) + "”";
  if (status.is(FileStatus::Kind::kMissing)) {
    outcome.fail(Outcome::End::kBadInput, "找不到" + named);
    return result;
  }
  const ImportSurvey survey = status.ok() ? survey_import_file(*file, size) : ImportSurvey{};
  if (!status.ok() || survey.read_failed || !file->seek(survey.skip_bytes)) {
    outcome.fail(Outcome::End::kBadInput, "无法读取" + named);
    return result;
  }
  if (survey.utf16) {
    outcome.fail(Outcome::End::kBadInput, named + "是UTF-16编码，请先另存为UTF-8或GBK编码");
    return result;
  }
  const std::unique_ptr<ImportSink> sink = sink_for(disk, screen, mode);
  WordTable table;
  if (!prepare_list(disk, table, *sink, outcome)) return result;

  ImportReport& report = result.report.emplace();
  report.mode = mode;
  Import import(disk, table.view(), survey, *sink, report, outcome);
  ImportProgress progress(screen, size, now);
  FileBytes bytes(*file, survey.skip_bytes, size - survey.skip_bytes);
  bytes.report_to(&progress);
  WordListRows records(bytes);
  Row row;
  bool going = true;
  const auto next_row = [&]() {
    switch (survey.kind) {
      case ImportKind::kWordList:
        return records.read(row);
      case ImportKind::kLines:
        return read_text_line(bytes, row);
      case ImportKind::kTable:
        break;
    }
    return read_delimited_row(bytes, survey.headers.delimiter, row);
  };
  if (survey.kind == ImportKind::kWordList) records.skip_version();
  // A row is taken only when it was read whole.
  while (going && next_row() && !bytes.failed()) going = import.take(row);
  if (going) import.end_sample();
  progress.clear();
  const bool read_whole = !bytes.failed();
  import.finish();
  if (!read_whole) {
    outcome.fail(Outcome::End::kBadInput,
                 "无法读取" + named + "，第" + std::to_string(row.line) + "行起未导入");
  }
  return result;
}

ImportResult import_pairs(Disk& disk, Screen& screen,
                          const std::vector<std::pair<std::string, std::string>>& pairs,
                          ListWrite mode) {
  ImportResult result;
  const std::unique_ptr<ImportSink> sink = sink_for(disk, screen, mode);
  WordTable table;
  if (!prepare_list(disk, table, *sink, result.outcome)) return result;
  ImportReport& report = result.report.emplace();
  report.mode = mode;
  static const ImportSurvey kGiven{};
  Import import(disk, table.view(), kGiven, *sink, report, result.outcome);
  long long line = 0;
  for (const auto& [english, meaning] : pairs) {
    if (!import.take_given(++line, english, meaning)) break;
  }
  import.finish();
  return result;
}
