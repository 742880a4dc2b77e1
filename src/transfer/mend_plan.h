// Mending word.list by rewriting it (remove, edit, dedupe), worked out on its
// bytes alone: the records and where each lies, the records a typed word
// names, and the new bytes, in which everything left alone keeps its bytes:
// the version line, the line breaks (CR LF stays CR LF) and the encoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/text_hash.h"

enum class ListEncoding { kUtf8, kGbk };

struct ListRecord {
  std::size_t gap;           // where the whitespace before it starts
  std::string_view english;  // views into the list's bytes
  std::string_view chinese;  // empty for a last word without its meaning
};

struct ListLayout {
  std::string_view bytes;
  std::string_view version;
  ListEncoding encoding;
  std::vector<ListRecord> records;
};

// The list's encoding: own for ASCII alone or bytes valid in neither; else
// UTF-8 where the bytes are valid UTF-8, GBK where they are valid GBK.
ListEncoding encoding_of(std::string_view bytes, ListEncoding own);

// The records of bytes (the version token first), bytes must outlive it. They
// end before a word longer than kMaxWordBytes, which no list read whole holds.
ListLayout lay_out(std::string_view bytes, ListEncoding own);

// A text of the list as UTF-8, and UTF-8 as the list's; nullopt when it cannot be.
std::optional<std::string> utf8_of(const ListLayout& list, std::string_view text);
std::optional<std::string> in_list_encoding(const ListLayout& list, std::string_view utf8);

// The records whose English is the typed word (UTF-8, a phrase's words
// joined by spaces): those spelt the same, or else those that differ only in
// the case of ASCII letters. In list order.
std::vector<std::size_t> records_named(const ListLayout& list, std::string_view typed);

// The same for many typed words, the list gone through once: remove with
// thousands of words costs no more than a pass per word.
class RecordNames {
 public:
  explicit RecordNames(const ListLayout& list);
  std::vector<std::size_t> named(std::string_view typed) const;

 private:
  using Records = std::unordered_map<std::string, std::vector<std::size_t>, TextHasher>;
  Records same_;
  Records same_but_case_;
};

// Bytes [from, to) replaced by with.
struct Splice {
  std::size_t from;
  std::size_t to;
  std::string with;
};

// The bytes with the splices made; they are in order and do not overlap.
std::string spliced(std::string_view bytes, const std::vector<Splice>& splices);

// A record going with the whitespace before it on its own line and the line
// break that starts that line, so the lines around it, blank ones included,
// keep theirs.
Splice removal_of(const ListLayout& list, std::size_t record);

// Records whose English is the same but for the case of ASCII letters, joined
// into the first: its English stays, its meaning becomes each distinct
// meaning of the group in list order, joined by "；".
struct DuplicateGroup {
  std::vector<std::size_t> records;  // in list order, at least two
  std::string meaning;               // joined, in the list's encoding
};
std::vector<DuplicateGroup> duplicate_groups(const ListLayout& list);

// The splices that make each group one record.
std::vector<Splice> joining(const ListLayout& list, const std::vector<DuplicateGroup>& groups);
