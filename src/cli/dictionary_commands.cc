// The dictionary's commands: a word looked up with where it stands in the
// learner's list, the exam books and their words added as one import.
#include "cli/dictionary_commands.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "cli/current_time.h"
#include "cli/local_zone.h"
#include "cli/options.h"
#include "cli/outcome_status.h"
#include "cli/usage_error.h"
#include "console/console.h"
#include "console/screen.h"
#include "dictionary/close_spellings.h"
#include "dictionary/dictionary_location.h"
#include "dictionary/entry_text.h"
#include "review/clock.h"
#include "review/deck_loading.h"
#include "review/settings.h"
#include "text/encoding.h"
#include "text/printable.h"
#include "text/text_hash.h"
#include "text/utf8.h"
#include "transfer/transfer.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

namespace {

// The dictionary's UTF-8 in the program's own encoding, a character it lacks
// (the IPA in GBK) as '?', never bytes of another encoding nor a control
// character (the file may be any file QUILLBEE_DICTIONARY names).
std::string own_text(std::string_view utf8) { return printable(utf8_to_list_text_shown(utf8)); }

// status starts as kMissing and path empty before open_dictionary is given both. On a null result
// the problem is printed here, and callers only return 1.
std::unique_ptr<Dictionary> dictionary_or_say() {
  FileStatus status = {FileStatus::Kind::kMissing};
  std::string path;
  std::unique_ptr<Dictionary> dictionary = open_dictionary(real_disk(), &status, &path);
  if (!dictionary) print_err(dictionary_problem(status, path));
  return dictionary;
}

// This is called when a read from an open dictionary (find or each_entry) returns false.
int damaged() {
  print_err("词典文件已损坏，请重新安装Quillbee\n");
  return 1;
}

// The words of word.list with their schedules in English-to-Chinese review;
// none when there is no list to read.
class ListedWords {
 public:
  // If the time cannot be read, the deck is never loaded. If the load ends in anything but kDone,
  // the deck is dropped. Either way every word then reads as not in word.list, and lookup itself
  // still works.
  ListedWords() {
    const std::optional<Seconds> now = current_time();
    if (!now) return;
    ReplaySummary summary;
    if (load_deck(real_disk(), table_, Direction::kEnglishToChinese, kDefaultRetention, *now, days_,
                  deck_, summary)
            .end != Outcome::End::kDone) {
      deck_.reset();
    }
  }

  // This is a linear scan over the deck comparing exact bytes, so a differently spelled form does
  // not match.
  bool contains(std::string_view english) const {
    if (!deck_) return false;
    for (const DeckWord& word : deck_->words()) {
      if (word.english == english) return true;
    }
    return false;
  }

  // "已在word.list中，下次复习：2026-01-04 04:00" or "不在word.list中".
  std::string standing(std::string_view english) const {
    // The first card with this word decides. A card never reviewed has no due day to show, and
    // otherwise due_day is turned into the start of that learner day in local time.
    if (deck_) {
      for (const DeckWord& word : deck_->words()) {
        if (word.english != english) continue;
        if (!word.card.reviewed) return "已在word.list中，尚未复习";
        return "已在word.list中，下次复习：" + days_.readable(days_.start_of(word.card.due_day));
      }
    }
    return "不在word.list中";
  }

 private:
  // days_ is declared before table_ and deck_, and all three are built before the constructor body
  // uses them; its offsets come from the local zone.
  LearnerDays days_{local_utc_offset};
  WordTable table_;
  std::unique_ptr<Deck> deck_;
};

// The IPA goes out as UTF-8, so that a Windows console shows it although GBK
// has no such characters.
void print_entry(const DictionaryEntry& entry, const ListedWords& listed) {
  // The IPA is printed apart from the rest because it goes out as UTF-8. The meaning lines are
  // indented two spaces, and the word's standing in word.list comes last.
  print_out(own_text(entry.word));
  if (!entry.ipa.empty()) print_out_shown_utf8(" /" + printable_utf8(entry.ipa) + "/");
  std::string text = "\n";
  for (const std::string& line : entry.lines) text += "  " + own_text(line) + "\n";
  if (!entry.books.empty()) text += "  词汇书：" + book_names(entry.books) + "\n";
  print_out(text + "  " + listed.standing(entry.word) + "\n");
}

}  // namespace

int lookup_command(const std::vector<std::string>& args) {
  bool add = false;
  std::vector<std::string> words;
  const auto flag = [&add](const std::string&) -> std::string {
    add = true;
    return "";
  };
  const auto word = [&words](const std::string& arg, bool) -> std::string {
    words.push_back(arg);
    return "";
  };
  if (!parse_arguments(args, {{{"--add", OptionForm::kFlag, flag}},
                              word,
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten}))
    return 2;
  // At least one word is required, checked before the dictionary is opened.
  if (words.empty()) return usage_error("lookup缺少要查的单词");
  const std::unique_ptr<Dictionary> dictionary = dictionary_or_say();
  if (!dictionary) return 1;
  // word.list is loaded once here for all the words typed.
  const ListedWords listed;
  std::vector<std::pair<std::string, std::string>> pairs;
  int status = 0;
  for (const std::string& typed : words) {
    DictionaryFind found;
    if (!dictionary->find(typed, found)) return damaged();
    std::vector<DictionaryEntry> shown = found.entries;
    std::string heads;
    // Each inflection adds a line such as "went 是 go 的…". A head's entries are fetched only when
    // the typed word has no entries of its own; then every head's entries are appended in turn.
    for (const Inflection& inflection : found.inflections) {
      heads += printable(typed) + " 是 " + own_text(inflection.head) + " 的" +
               inflection_names(inflection.kinds) + "\n";
      if (!found.entries.empty()) continue;
      DictionaryFind head;
      if (!dictionary->find(inflection.head, head)) return damaged();
      for (DictionaryEntry& entry : head.entries) shown.push_back(std::move(entry));
    }
    // When nothing is found, up to five close spellings follow, the first after "你要找的是不是：" and the
    // rest after "、". status becomes 1, but the remaining words are still looked up.
    if (shown.empty()) {
      std::string line = "词典中没有“" + printable(typed) + "”";
      const std::vector<std::string> close = close_spellings(*dictionary, typed, 5);
      for (std::size_t i = 0; i < close.size(); ++i) {
        line += (i == 0 ? "，你要找的是不是：" : "、") + own_text(close[i]);
      }
      print_out(line + "\n");
      status = 1;
      continue;
    }
    // When only head entries are shown, the inflection lines come first to explain them. When the
    // word has its own entries, those lines follow the entries.
    if (found.entries.empty()) print_out(heads);
    for (const DictionaryEntry& entry : shown) print_entry(entry, listed);
    if (!found.entries.empty()) print_out(heads);
    // A word already in the list is not added again with another meaning.
    if (add && !listed.contains(shown.front().word)) {
      pairs.emplace_back(shown.front().word, stored_meaning(shown.front()));
    }
  }
  // All words go in one import after everything is printed. A failing import's status replaces
  // status; otherwise it stays 1 if any word was not found.
  if (add && !pairs.empty()) {
    const int added =
        status_of(import_pairs(real_disk(), console_screen(), pairs, ListWrite::kWrite));
    if (added != 0) return added;
  }
  return status;
}

int books_command(const std::vector<std::string>& args) {
  const auto no_operand = [](const std::string& arg, bool) -> std::string {
    return "books不接受参数“" + arg + "”";
  };
  if (!parse_arguments(args, {{},
                              no_operand,
                              CommandSyntax::LoneDash::kOperand,
                              CommandSyntax::UnknownNamed::kAsWritten}))
    return 2;
  const std::unique_ptr<Dictionary> dictionary = dictionary_or_say();
  if (!dictionary) return 1;
  // If word.list does not load, the set stays empty and every book reports 0 words already in the
  // list. Slots run from 1 to count inclusive.
  std::unordered_set<std::string, TextHasher> in_list;
  WordTable loaded;
  if (load_word_list(real_disk(), loaded).state.ok()) {
    const TableView table = loaded.view();
    for (int slot = 1; slot <= table.count; ++slot) in_list.insert(table[slot].english);
  }
  const std::vector<ExamBook>& books = exam_books();
  std::vector<long> words(books.size()), listed(books.size());
  // There is one pass over every entry. An entry counts toward each book whose letter appears in
  // its books field, so one word can count in several books.
  if (!dictionary->each_entry([&](const DictionaryLine& entry) {
        for (std::size_t i = 0; i < books.size(); ++i) {
          if (entry.books.find(books[i].letter) == std::string::npos) continue;
          ++words[i];
          if (in_list.count(std::string(entry.word)) > 0) ++listed[i];
        }
      })) {
    return damaged();
  }
  std::string text;
  for (std::size_t i = 0; i < books.size(); ++i) {
    text += std::string(books[i].name) + "（" + std::string(books[i].tag) + "）：" +
            std::to_string(words[i]) + "个单词，已在word.list中" + std::to_string(listed[i]) +
            "个\n";
  }
  print_out(text);
  return 0;
}

int import_book(const std::string& name, long first, ListWrite mode) {
  const ExamBook* book = find_exam_book(name);
  if (book == nullptr) {
    return usage_error("没有名为“" + name +
                       "”的词汇书（可用：zk gk cet4 cet6 ky toefl ielts gre）");
  }
  const std::unique_ptr<Dictionary> dictionary = dictionary_or_say();
  if (!dictionary) return 1;
  std::unordered_set<std::string, TextHasher> in_list;
  WordTable loaded;
  // Words already in word.list are skipped, so importing the same book again adds only what is
  // still missing.
  if (load_word_list(real_disk(), loaded).state.ok()) {
    const TableView table = loaded.view();
    for (int slot = 1; slot <= table.count; ++slot) in_list.insert(table[slot].english);
  }
  struct Word {
    long rank;
    std::string english;
    std::string meaning;
  };
  std::vector<Word> words;
  if (!dictionary->each_entry([&](const DictionaryLine& entry) {
        if (entry.books.find(book->letter) == std::string::npos) return;
        if (in_list.count(std::string(entry.word)) > 0) return;
        // A rank of 0 becomes 2^30, which puts unranked words after all ranked ones. stable_sort
        // keeps dictionary order among equal ranks, the unranked words included.
        words.push_back({entry.rank == 0 ? 1L << 30 : entry.rank, std::string(entry.word),
                         stored_meaning(to_entry(entry))});
      })) {
    return damaged();
  }
  std::stable_sort(words.begin(), words.end(),
                   [](const Word& a, const Word& b) { return a.rank < b.rank; });
  // The cut comes after sorting. "--first 20" keeps the 20 best-ranked words not yet listed, and
  // first 0 keeps them all.
  if (first > 0 && words.size() > static_cast<std::size_t>(first)) words.resize(first);
  std::vector<std::pair<std::string, std::string>> pairs;
  pairs.reserve(words.size());
  for (Word& word : words) pairs.emplace_back(std::move(word.english), std::move(word.meaning));
  // mode carries --dry-run through to import_pairs.
  return status_of(import_pairs(real_disk(), console_screen(), pairs, mode));
}
