// `quillbee import`: adding the word pairs of a CSV or TSV file, a plain-text
// vocabulary list, or a word list from another system, to word.list. The
// pairs are appended as one batch at the end, so an import adds all it
// reports or nothing.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "text/ascii_case.h"
#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/printable.h"
#include "text/text_hash.h"
#include "text/unicode_classes.h"
#include "text/utf8.h"
#include "transfer/column_sense.h"
#include "transfer/dictionary_meanings.h"
#include "transfer/entry_lines.h"
#include "transfer/file_bytes.h"
#include "transfer/html_text.h"
#include "transfer/import_progress.h"
#include "transfer/import_rows.h"
#include "transfer/import_survey.h"
#include "transfer/pair_rules.h"
#include "transfer/pair_set.h"
#include "transfer/refusal_tally.h"
#include "transfer/row_encoding.h"
#include "transfer/transfer.h"
#include "transfer/vocabulary_line.h"
#include "word_store/list_messages.h"
#include "word_store/word_list_file.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_notes.h"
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
    case Refusal::kNotEnglish:
      return "英文部分不是英文单词或短语";
    case Refusal::kControlCharacter:
      return "含有控制字符";
    case Refusal::kTooLong:
      return "单词过长（最多" + std::to_string(kMaxWordBytes) + "字节）";
    case Refusal::kTooManyFields:
      return "列数过多（最多" + std::to_string(kMaxFields) + "列）";
    case Refusal::kUnclosedQuote:
      return "引号没有闭合";
    case Refusal::kNotUtf8:
      return "不是有效的UTF-8文本（文件开头有UTF-8的字节顺序标记）";
    case Refusal::kNotText:
      return "既不是有效的UTF-8文本，也不是有效的GBK文本";
    case Refusal::kNotInListEncoding:
      return "含有word.list的编码无法保存的字符";
    case Refusal::kNotInDictionary:
      return "只有英文单词，词典中也没有";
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

// "第3、5、9行：" or, past the lines shown, "第3、5、9、10、11行等共40行：".
std::string group_line(const RefusalGroup& group) {
  std::string text = "第";
  for (std::size_t i = 0; i < group.first_lines.size(); ++i) {
    if (i > 0) text += "、";
    text += std::to_string(group.first_lines[i]);
  }
  text += "行";
  if (group.rows > static_cast<long long>(group.first_lines.size()))
    text += "等共" + std::to_string(group.rows) + "行";
  return text + "：" + reason_text(group.reason) + "\n";
}

// The pairs word.list holds when the batch is written, so that a pair another
// copy added since the list was loaded goes in once.
class PairsInList : public ListedPairs {
 public:
  void reading() override { pairs_ = PairSet(kTableCapacity); }
  void listed(std::string_view english, std::string_view chinese) override {
    if (!pairs_.contains(english, chinese)) pairs_.insert_found();
  }
  bool holds(std::string_view english, std::string_view chinese) override {
    return pairs_.contains(english, chinese);
  }

 private:
  PairSet pairs_{0};
};

// A row made UTF-8 and plain text, or why it cannot be.
struct Prepared {
  long long line = 0;
  Refusal refusal = Refusal::kNone;
  std::vector<std::string> fields;
};

class Import {
 public:
  Import(Disk& disk, const TableView& list, const ImportSurvey& survey, bool dry_run,
         Outcome& outcome)
      : list_(list),
        survey_(survey),
        dry_run_(dry_run),
        outcome_(outcome),
        in_list_(kTableCapacity),
        batch_(disk),
        disk_(disk),
        lines_(
            EntrySink{[this](Entry& entry) { take_entry(entry); },
                      [this](Entry& entry) { skip_without_chinese(entry); },
                      [this] { ++skipped_lines_; }, [this] { ++headings_; },
                      [this](Refusal refusal, long long line) { refusals_.add(refusal, line); }}),
        meanings_(disk) {
    if (!dry_run) {
      batch_.expect_many();
      // The list and what is added to it never hold more pairs than this.
      batch_lines_.reserve(kTableCapacity);
    }
    for (int slot = 1; slot <= list.count; ++slot) {
      if (!in_list_.contains(list[slot].english, list[slot].chinese)) in_list_.insert_found();
      list_slots_.emplace(english_key(list[slot].english), slot);
    }
    if (survey.kind == ImportKind::kWordList) {
      columns_.by_position = true;
      // The learner's own list: its records are taken as they stand.
      columns_.head_case = HeadCase::kRecord;
    }
    // What the program exported was the learner's list: it comes back as it
    // was, whatever an English word from elsewhere would have to be.
    if (survey.exported) columns_.head_case = HeadCase::kExported;
    // Only the last word loaded can lack its meaning: the list ends in it.
    if (list.count > 0 && list[list.count].chinese.empty()) {
      dangling_word_ = list[list.count].english;
    }
    if (survey.headers.has_columns) name_columns(survey.headers.columns);
    columns_.left_out |= survey.headers.left_out;
    // A header names the columns, or a word list has them in place; else the
    // first rows tell which to leave out.
    sampling_ = survey.kind == ImportKind::kTable && !columns_.by_position;
  }

  // False when word.list cannot take records: the rest need not be read.
  // The row's fields are taken, not copied.
  bool take(Row& row) {
    const bool first_row = !seen_row_;
    seen_row_ = true;
    if (survey_.kind == ImportKind::kLines) return take_line(row);
    Prepared prepared = prepare(row);
    if (survey_.kind == ImportKind::kTable && first_row && prepared.refusal == Refusal::kNone &&
        read_column_names(prepared.fields, OtherNames::kAllowed, columns_)) {
      columns_.left_out |= survey_.headers.left_out;
      sampling_ = false;
      return true;
    }
    if (!sampling_) return take_prepared(prepared);
    if (prepared.refusal == Refusal::kNone) sense_.add(prepared.fields);
    for (const std::string& field : prepared.fields) sample_bytes_ += field.size();
    sample_.push_back(std::move(prepared));
    if (sample_.size() < ColumnSense::kRows && sample_bytes_ < kSampleBytes) return true;
    return end_sample();
  }

  // Takes the rows held back while the first ones were looked at.
  bool end_sample() {
    if (!sampling_) return true;
    sampling_ = false;
    columns_.left_out |= sense_.left_out();
    std::vector<Prepared> sample = std::move(sample_);
    for (const Prepared& prepared : sample)
      if (!take_prepared(prepared)) return false;
    return true;
  }

  // Writes the batch and prints the summary; fails the outcome when rows were
  // refused or the list could not take them.
  void finish() {
    if (survey_.kind == ImportKind::kLines) lines_.finish();
    const bool notes = write_entries();
    bool stopped = stopped_;
    if (!dry_run_ && !stopped) {
      PairsInList listed;
      const AppendOutcome outcome = batch_.finish(&listed);
      if (outcome == AppendOutcome::kAdded) {
        for (std::size_t i = 0; i < batch_.fates().size(); ++i) {
          switch (batch_.fates()[i]) {
            case WordListBatch::Fate::kWritten:
              ++added_;
              break;
            case WordListBatch::Fate::kListed:
              ++skipped_;
              break;
            case WordListBatch::Fate::kLeftOut:
              full(batch_lines_[i]);
              break;
          }
        }
        if (notes) keep_notes();
      } else {
        if (outcome == AppendOutcome::kDangling) dangling_word_ = batch_.dangling_word();
        stop(batch_lines_.empty() ? 0 : batch_lines_.front(), outcome);
        added_ = 0;
        stopped = true;
      }
    }
    for (const RefusalGroup& group : refusals_.groups()) print_out(group_line(group));
    for (const std::string& line : unknown_words_) print_out(line);
    if (from_dictionary_ > 0) {
      print_out(std::to_string(from_dictionary_) + "个单词的中文意思取自词典\n");
    }
    if (full_rows_ > 0) {
      print_out(list_full_text() + "，第" + std::to_string(first_full_line_) + "行起有" +
                std::to_string(full_rows_) + "行未添加\n");
    }
    for (const std::string& line : other_meanings_) print_out(line);
    if (other_meaning_rows_ > static_cast<long long>(other_meanings_.size())) {
      print_out("另有" + std::to_string(other_meaning_rows_ - other_meanings_.size()) +
                "行的单词已在单词表中，意思不同，未添加\n");
    }
    if (joined_ > 0) {
      print_out(std::to_string(joined_) + "行是文件中已有单词的其他词义，已并入该单词\n");
    }
    if (headings_ > 0) print_out("略过" + std::to_string(headings_) + "行标题或页码\n");
    if (skipped_lines_ > 0) {
      print_out("略过" + std::to_string(skipped_lines_) + "行空行或不含汉字的行\n");
    }
    if (noted_ > 0) {
      print_out((dry_run_ ? "将把" : "已把") + std::to_string(noted_) +
                "个单词的音标或例句存入word.notes\n");
    }
    const long long refused = refusals_.rows() + full_rows_;
    const std::string counts = std::to_string(added_) + "个单词，跳过" + std::to_string(skipped_) +
                               "个（单词表中已有或文件中重复），拒绝" + std::to_string(refused) +
                               "行\n";
    print_out(dry_run_ ? "试运行，word.list未改动：将添加" + counts : "已添加" + counts);
    if (!stopped && refused > 0) outcome_.end = Outcome::End::kFailed;
  }

 private:
  // Rows kept back to look at the columns: at most ColumnSense::kRows, and no
  // more bytes than this, so one long row does not hold a sample of them.
  static constexpr std::size_t kSampleBytes = std::size_t{1} << 20;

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

  Prepared prepare(Row& row) {
    Prepared prepared;
    prepared.line = row.line;
    // A row cut short may end inside a character: what cut it is the reason.
    if (row.problem != RowProblem::kNone) {
      prepared.refusal = refusal_for(row.problem);
      return prepared;
    }
    prepared.fields = std::move(row.fields);
    prepared.refusal = decode_row(prepared.fields, survey_.skip_bytes > 0, survey_.encoding);
    if (prepared.refusal != Refusal::kNone) return prepared;
    for (std::string& field : prepared.fields)
      if (!survey_.exported && (survey_.headers.html || looks_like_html(field)))
        field = html_to_text(field);
    return prepared;
  }

  bool take_prepared(const Prepared& prepared) {
    if (prepared.refusal != Refusal::kNone) {
      refusals_.add(prepared.refusal, prepared.line);
      return true;
    }
    if (is_heading_row(prepared.fields)) {
      ++headings_;
      return true;
    }
    const Pair pair = pick_pair(prepared.fields, columns_);
    // A one-column file of English words: a bare word list.
    if (pair.refusal == Refusal::kNoMeaning && survey_.kind == ImportKind::kTable &&
        prepared.fields.size() == 1 && is_bare_word(prepared.fields.front())) {
      return take_bare(prepared.line, prepared.fields.front());
    }
    return take_pair(prepared.line, pair);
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
        ++from_dictionary_;
        marked_ = true;
        return take_pair(line, pair);
      case DictionaryMeanings::Found::kUnknown:
        refusals_.add(Refusal::kNotInDictionary, line);
        if (unknown_words_.size() < kUnknownWordsShown) {
          std::string text = "第" + std::to_string(line) + "行“" + pair.english + "”";
          const std::vector<std::string> close = meanings_.close_to(word);
          for (std::size_t i = 0; i < close.size(); ++i) {
            text += (i == 0 ? "，你要找的是不是：" : "、") + close[i];
          }
          unknown_words_.push_back(text + "\n");
        }
        return true;
      case DictionaryMeanings::Found::kNoDictionary:
        break;
    }
    if (!told_no_dictionary_) outcome_.err += meanings_.problem();
    told_no_dictionary_ = true;
    refusals_.add(Refusal::kNoMeaning, line);
    return true;
  }

 public:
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
    marked_ = true;
    return take_pair(line, pair);
  }

 private:
  bool take_line(Row& row) {
    Prepared prepared = prepare(row);
    if (prepared.refusal != Refusal::kNone) return take_prepared(prepared);
    lines_.take(row.line, read_vocabulary_line(prepared.fields.front()));
    return !stopped_;
  }

  // A head word no meaning came under ("abandon" alone): a bare word list's
  // word, its meaning from the dictionary; anything else is passed over,
  // counted with the lines without Chinese.
  void skip_without_chinese(Entry& entry) {
    if (!is_bare_word(entry.english)) {
      ++skipped_lines_;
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
    take_pair(entry.line, pick_pair({entry.english, entry.meaning}, in_place));
    notes_ = nullptr;
  }

  bool take_pair(long long line, const Pair& pair) {
    if (pair.blank) return true;
    // A row's phonetics are its one note.
    std::vector<std::string> row_notes;
    if (notes_ == nullptr && !pair.phonetics.empty()) {
      row_notes.push_back(pair.phonetics);
      notes_ = &row_notes;
    }
    const bool going = take_checked_pair(line, pair);
    if (notes_ == &row_notes) notes_ = nullptr;
    return going;
  }

  bool take_checked_pair(long long line, const Pair& pair) {
    if (pair.refusal != Refusal::kNone) {
      refusals_.add(pair.refusal, line);
      return true;
    }
    const std::optional<std::string> english = utf8_to_list_text(pair.english);
    const std::optional<std::string> meaning = utf8_to_list_text(pair.meaning);
    if (!english || !meaning) {
      refusals_.add(Refusal::kNotInListEncoding, line);
      return true;
    }
    const bool marked = marked_;
    marked_ = false;
    return add(line, *english, *meaning, marked);
  }

  // The English of a record as the import tells words apart: case aside.
  static std::string english_key(const std::string& list_english) {
    return ascii_lower(list_text_to_utf8(list_english).value_or(list_english));
  }

  // The entry is held until the end, so that later senses of its word join it.
  bool add(long long line, const std::string& english, const std::string& meaning,
           bool from_dictionary) {
    const std::string key = english_key(english);
    if (in_list_.contains(english, meaning)) {
      ++skipped_;
      return true;
    }
    const auto listed = list_slots_.find(key);
    if (listed != list_slots_.end()) {
      // Said once: a repeat of the row is skipped as any repeat is.
      in_list_.insert_found();
      ++skipped_;
      if (list_[listed->second].chinese != meaning) other_meaning(line, listed->second, meaning);
      return true;
    }
    // A list's own records, exported or in word.list form, stay the records
    // they were: only a list from elsewhere has its senses joined.
    const bool own_records =
        columns_.head_case == HeadCase::kRecord || columns_.head_case == HeadCase::kExported;
    const auto held = own_records ? held_.end() : held_.find(key);
    if (held != held_.end()) {
      in_list_.insert_found();
      HeldEntry& entry = entries_[held->second];
      // A sense the entry already holds ("期待" of "期待，盼望") is a repeat.
      if (entry.meaning.find(meaning) != std::string::npos) {
        ++skipped_;
        return true;
      }
      entry.meaning += list_sense_separator() + meaning;
      keep_held_notes(held->second);
      ++joined_;
      return true;
    }
    if (list_.count + taken_ >= kTableCapacity) {
      full(line);
      return true;
    }
    if (dangling_word_) {
      stop(line, AppendOutcome::kDangling);
      return false;
    }
    in_list_.insert_found();
    ++taken_;
    held_.emplace(key, entries_.size());
    entries_.push_back({line, english, meaning, {}, from_dictionary});
    keep_held_notes(entries_.size() - 1);
    return true;
  }

  // "；" as word.list spells it.
  static const std::string& list_sense_separator() {
    static const std::string separator = utf8_to_list_text(u8"；").value_or(";");
    return separator;
  }

  void keep_held_notes(std::size_t index) {
    if (notes_ == nullptr) return;
    const std::string english = list_text_to_utf8(entries_[index].english).value_or("");
    for (const std::string& note : *notes_) entries_[index].notes += notes_line(english, note);
  }

  // A word of the list for a summary line: its first characters, a phrase
  // with plain spaces.
  static std::string shortened(const std::string& list_text) {
    constexpr std::size_t kShown = 24;
    const std::optional<std::string> utf8 = list_text_to_utf8(list_text);
    if (!utf8) return printable(list_text);
    const std::string typed = phrase_shown(*utf8);
    const std::vector<std::string_view> characters = utf8_characters(typed);
    std::string start;
    for (std::size_t i = 0; i < kShown && i < characters.size(); ++i) start += characters[i];
    if (characters.size() > kShown) start += u8"…";
    return printable(utf8_to_list_text(start).value_or(list_text));
  }

  void other_meaning(long long line, int slot, const std::string& meaning) {
    if (other_meaning_rows_++ >= static_cast<long long>(RefusalTally::kShownLines)) return;
    other_meanings_.push_back("第" + std::to_string(line) + "行：“" +
                              shortened(list_[slot].english) + "”已在单词表中，意思是“" +
                              shortened(list_[slot].chinese) + "”，这里的“" + shortened(meaning) +
                              "”未添加\n");
  }

  // Hands the held entries to the batch, or shows them in a dry run, each
  // freed once taken so that they are not held twice. False when the list
  // stopped taking them.
  bool write_entries() {
    bool going = !stopped_;
    for (HeldEntry& entry : entries_) {
      if (going) {
        if (dry_run_) {
          // Exactly as the record would stand in word.list.
          print_out(entry.english + " " + entry.meaning +
                    (entry.from_dictionary ? "    （词典）\n" : "\n"));
          ++added_;
          if (!entry.notes.empty()) ++noted_;
        } else {
          batch_lines_.push_back(entry.line);
          batch_.add(entry.english, entry.meaning);
        }
      }
      std::string().swap(entry.english);
      std::string().swap(entry.meaning);
    }
    return going;
  }

  // The notes of the entries the batch wrote, after word.list holds them; an entry's place in the
  // batch is its place among the held entries.
  void keep_notes() {
    std::string lines;
    const std::vector<WordListBatch::Fate>& fates = batch_.fates();
    for (std::size_t i = 0; i < fates.size() && i < entries_.size(); ++i) {
      if (fates[i] != WordListBatch::Fate::kWritten || entries_[i].notes.empty()) continue;
      lines += entries_[i].notes;
      ++noted_;
    }
    if (lines.empty()) return;
    int error = 0;
    if (!append_word_notes(disk_, lines, &error)) {
      noted_ = 0;  // the summary must not say they were kept
      outcome_.fail(Outcome::End::kFailed, "单词已添加，但音标和例句无法写入word.notes（" +
                                               describe_file_error(error) + "）");
    }
  }

  void full(long long line) {
    if (full_rows_++ == 0 || line < first_full_line_) first_full_line_ = line;
  }

  void stop(long long line, AppendOutcome outcome) {
    stopped_ = true;
    const std::string rest = "，第" + std::to_string(line) + "行起未导入";
    if (outcome == AppendOutcome::kDangling) {
      outcome_.fail(Outcome::End::kFailed, dangling_word_text(printable(*dangling_word_)) + rest);
    } else if (outcome == AppendOutcome::kDamaged) {
      outcome_.fail(Outcome::End::kFailed, list_damaged_text() + rest);
    } else {
      outcome_.fail(Outcome::End::kFailed, "无法写入word.list文件" + rest);
    }
  }

  const TableView list_;  // word.list as it was loaded
  const ImportSurvey& survey_;
  const bool dry_run_;
  Outcome& outcome_;
  Columns columns_;
  bool sampling_ = false;
  ColumnSense sense_;
  std::vector<Prepared> sample_;
  std::size_t sample_bytes_ = 0;
  PairSet in_list_;
  WordListBatch batch_;
  std::vector<long long> batch_lines_;  // the line of each record in the batch
  Disk& disk_;
  EntryLines lines_;
  // The entries taken, held until the end: English and meaning as word.list
  // spells them, and their lines of word.notes.
  struct HeldEntry {
    long long line;
    std::string english;
    std::string meaning;
    std::string notes;
    bool from_dictionary;  // its meaning, marked so in a dry run
  };
  std::vector<HeldEntry> entries_;
  // The entries held and the list's words, by english_key, hashed with this
  // run's key: a file cannot choose words that collide.
  std::unordered_map<std::string, std::size_t, TextHasher> held_;
  std::unordered_map<std::string, int, TextHasher> list_slots_;
  const std::vector<std::string>* notes_ = nullptr;  // the notes of the entry being taken
  std::vector<std::string> other_meanings_;
  long long other_meaning_rows_ = 0;
  long long joined_ = 0;
  long long headings_ = 0;
  std::optional<std::string> dangling_word_;
  bool stopped_ = false;
  RefusalTally refusals_;
  bool seen_row_ = false;
  long long taken_ = 0;
  long long added_ = 0;
  long long skipped_ = 0;
  long long skipped_lines_ = 0;
  long long noted_ = 0;  // entries written with notes
  long long full_rows_ = 0;
  long long first_full_line_ = 0;
  // Bare words: their meanings from the dictionary, the words it lacks.
  static constexpr std::size_t kUnknownWordsShown = 10;
  DictionaryMeanings meanings_;
  long long from_dictionary_ = 0;
  bool marked_ = false;
  bool told_no_dictionary_ = false;
  std::vector<std::string> unknown_words_;
};

// Loads word.list into table, creating an empty list when there is none;
// false, failing the outcome, when the list cannot be used.
bool prepare_list(Disk& disk, WordTable& table, bool dry_run, Outcome& outcome) {
  const ListLoad load = load_word_list(disk, table);
  if (load.state.is(FileStatus::Kind::kMissing)) {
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
  if (!load.state.ok()) {
    outcome.fail(Outcome::End::kFailed, describe_list_problem(load));
    return false;
  }
  return true;
}

}  // namespace

Outcome import_words(Disk& disk, const std::string& path, bool dry_run) {
  Outcome outcome;
  FileStatus status;
  long long size = -1;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading(path.c_str(), &status, &size);
  const std::string named = "文件“" + printable(path) + "”";
  if (status.is(FileStatus::Kind::kMissing))
    return outcome.fail(Outcome::End::kBadInput, "找不到" + named);
  const ImportSurvey survey = status.ok() ? survey_import_file(*file, size) : ImportSurvey{};
  if (!status.ok() || survey.read_failed || !file->seek(survey.skip_bytes)) {
    return outcome.fail(Outcome::End::kBadInput, "无法读取" + named);
  }
  if (survey.utf16) {
    return outcome.fail(Outcome::End::kBadInput, named + "是UTF-16编码，请先另存为UTF-8或GBK编码");
  }
  WordTable table;
  if (!prepare_list(disk, table, dry_run, outcome)) return outcome;

  Import import(disk, table.view(), survey, dry_run, outcome);
  ImportProgress progress(console_screen(), size);
  FileBytes bytes(*file, survey.skip_bytes, size - survey.skip_bytes);
  bytes.report_to(&progress);
  Row row;
  bool going = true;
  const auto next_row = [&]() {
    switch (survey.kind) {
      case ImportKind::kWordList:
        return read_word_list_row(bytes, row);
      case ImportKind::kLines:
        return read_text_line(bytes, row);
      case ImportKind::kTable:
        break;
    }
    return read_delimited_row(bytes, survey.headers.delimiter, row);
  };
  if (survey.kind == ImportKind::kWordList) {
    std::string version;
    read_word_from(bytes, version);
  }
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
  return outcome;
}

Outcome import_pairs(Disk& disk, const std::vector<std::pair<std::string, std::string>>& pairs,
                     bool dry_run) {
  Outcome outcome;
  WordTable table;
  if (!prepare_list(disk, table, dry_run, outcome)) return outcome;
  static const ImportSurvey kGiven{};
  Import import(disk, table.view(), kGiven, dry_run, outcome);
  long long line = 0;
  for (const auto& [english, meaning] : pairs) {
    if (!import.take_given(++line, english, meaning)) break;
  }
  import.finish();
  return outcome;
}
