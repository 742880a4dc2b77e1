// The deck: the table's distinct words, found by their texts, each with its
// schedule, and answers applied to them.
#include "review/deck.h"

#include "review/word_lookup.h"
#include "text/byte_digest.h"
#include "text/encoding.h"
#include "word_store/word_table.h"

namespace {

// A word's texts as the deck keeps them: "english<TAB>chinese". Neither text
// holds a tab.
std::string_view joined_texts(std::string_view english, std::string_view chinese,
                              std::string& storage) {
  // A history line holds them so already: hashed and compared in place.
  if (chinese.data() == english.data() + english.size() + 1 &&
      english.data()[english.size()] == '\t') {
    return std::string_view(english.data(), english.size() + 1 + chinese.size());
  }
  storage.assign(english).append("\t").append(chinese);
  return storage;
}

}  // namespace

Deck::~Deck() = default;

Deck::Deck(const TableView& table, Direction direction, double desired_retention, LearnerDays days)
    : direction_(direction),
      retention_(desired_retention),
      scheduler_(desired_retention),
      days_(days),
      index_(static_cast<std::size_t>(table.count)) {
  const int count = table.count;
  // Reserved whole, so the words' views into it stay where they are: room
  // for every text as UTF-8, which takes no more than three bytes for a byte
  // of the list's own encoding. Memory set aside is taken from the system
  // only as it is filled.
  std::size_t key_bytes = 0;
  for (int slot = 1; slot <= count; ++slot)
    key_bytes += (table[slot].english.size() + table[slot].chinese.size()) * 3 + 1;
  keys_.reserve(key_bytes);
  words_.reserve(static_cast<std::size_t>(count));
  key_places_.reserve(static_cast<std::size_t>(count));
  for (int slot = 1; slot <= count; ++slot) {
    if (table[slot].chinese.empty()) {
      without_meaning_.push_back(slot);
      continue;
    }
    const auto english = utf8_of(table[slot].english);
    const auto chinese = utf8_of(table[slot].chinese);
    if (!english || !chinese) {
      ++unconvertible_;
      continue;
    }
    const std::size_t key = keys_.size();
    keys_.append(*english).append("\t").append(*chinese);
    const std::string_view stored(keys_.data() + key, keys_.size() - key);
    const HashedText texts = hashed_text(stored);
    // A copy of an earlier word.
    if (index_.find(texts, [this](std::size_t word) { return texts_of(word); })) {
      keys_.resize(key);
      continue;
    }
    index_.add(texts.hash, static_cast<TextIndex::Entry>(words_.size()));
    key_places_.push_back(KeyPlace{key, stored.size()});
    words_.push_back(DeckWord{slot, stored.substr(0, english->size()),
                              stored.substr(english->size() + 1), Card(), 0});
  }
  converted_.clear();
}

std::optional<std::string_view> Deck::utf8_of(const std::string& list_text) {
  // The table outlives the deck; a UTF-8 list is checked, never copied.
  if (list_text_is_utf8()) {
    if (!is_valid_utf8(list_text)) return std::nullopt;
    return std::string_view(list_text);
  }
  std::optional<std::string> utf8 = list_text_to_utf8(list_text);
  if (!utf8) return std::nullopt;
  if (*utf8 == list_text) return std::string_view(list_text);
  return std::string_view(converted_.emplace_back(std::move(*utf8)));
}

DeckWord* Deck::find(std::string_view english, std::string_view chinese) {
  std::string storage;
  const std::optional<TextIndex::Entry> word =
      index_.find(hashed_text(joined_texts(english, chinese, storage)), [this](std::size_t at) {
        // The word is all but sure: its schedule is fetched while the texts
        // are compared, rather than after.
        __builtin_prefetch(&words_[at].card);
        return texts_of(at);
      });
  return word ? &words_[*word] : nullptr;
}

std::uint64_t Deck::words_digest() const {
  ByteDigest digest;
  for (const DeckWord& word : words_) {
    digest.add(word.english);
    digest.add("\t");
    digest.add(word.chinese);
    digest.add("\n");
  }
  return digest.value();
}

const WordLookup& Deck::lookup() {
  if (!lookup_) lookup_ = std::make_unique<WordLookup>(words_);
  return *lookup_;
}

void Deck::answer(DeckWord& word, Grade grade, Seconds now) {
  if (grade == kAgain) ++word.again;
  word.card = scheduler_.answer(word.card, grade, now, days_.day_of(now));
}
