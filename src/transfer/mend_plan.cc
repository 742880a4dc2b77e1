// The pure planning of remove, edit and dedupe over word.list's bytes.
#include "transfer/mend_plan.h"

#include <algorithm>
#include <map>

#include "text/ascii_case.h"
#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/token_walk.h"

namespace {

// part must be a view into bytes itself, as every ListRecord field is a view into the list's
// bytes; the result is its byte offset there.
std::size_t offset_in(std::string_view bytes, std::string_view part) {
  return static_cast<std::size_t>(part.data() - bytes.data());
}

bool is_ascii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The English a record is matched by: UTF-8 where it converts, else its bytes.
std::string english_key(const ListLayout& list, const ListRecord& record) {
  // An English that does not convert still gets a key from its raw bytes, so it can be matched and
  // grouped rather than dropped.
  return utf8_of(list, record.english).value_or(std::string(record.english));
}

std::string_view separator_of(ListEncoding encoding) {
  return encoding == ListEncoding::kUtf8 ? "\xef\xbc\x9b" : "\xa3\xbb";
}

}  // namespace

ListEncoding encoding_of(std::string_view bytes, ListEncoding own) {
  // ASCII alone is valid in both encodings and tells them apart in no way, so the caller's own
  // encoding stands; UTF-8 is tried before GBK.
  if (is_ascii(bytes)) return own;
  if (is_valid_utf8(bytes)) return ListEncoding::kUtf8;
  if (gbk_to_utf8(bytes)) return ListEncoding::kGbk;
  return own;
}

ListLayout lay_out(std::string_view bytes, ListEncoding own) {
  ListLayout list{bytes, {}, encoding_of(bytes, own), {}};
  TokenWalk walk;
  walk.feed(bytes);
  walk.finish();
  Token token;
  // With no first token there is no version and no records, and the layout keeps only the bytes
  // and encoding.
  if (walk.next(token) != TokenWalk::Step::kToken) return list;
  list.version = token.text;
  while (true) {
    // Taken before the English is read, so gap is where the whitespace after the previous record
    // begins; removal_of counts on this.
    const std::size_t gap = static_cast<std::size_t>(walk.position());
    if (walk.next(token) != TokenWalk::Step::kToken) break;
    ListRecord record{gap, token.text, {}};
    const TokenWalk::Step meaning = walk.next(token);
    // A meaning too long ends the records without this one; any other non-token step keeps the
    // record with an empty meaning, and the next turn of the loop then ends.
    if (meaning == TokenWalk::Step::kTooLong) break;
    if (meaning == TokenWalk::Step::kToken) record.chinese = token.text;
    list.records.push_back(record);
  }
  return list;
}

std::optional<std::string> utf8_of(const ListLayout& list, std::string_view text) {
  if (list.encoding == ListEncoding::kGbk) return gbk_to_utf8(text);
  if (!is_valid_utf8(text)) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> in_list_encoding(const ListLayout& list, std::string_view utf8) {
  if (list.encoding == ListEncoding::kGbk) return utf8_to_gbk(utf8);
  if (!is_valid_utf8(utf8)) return std::nullopt;
  return std::string(utf8);
}

std::vector<std::size_t> records_named(const ListLayout& list, std::string_view typed) {
  return RecordNames(list).named(typed);
}

RecordNames::RecordNames(const ListLayout& list) {
  for (std::size_t i = 0; i < list.records.size(); ++i) {
    std::string english = english_key(list, list.records[i]);
    same_but_case_[ascii_lower(english)].push_back(i);
    same_[std::move(english)].push_back(i);
  }
}

std::vector<std::size_t> RecordNames::named(std::string_view typed) const {
  const std::string wanted = phrase_stored(typed);
  // An exact spelling wins outright: with both "Apple" and "apple" in the list, typing "apple"
  // names only the second, and the case-blind map is consulted only when nothing matches exactly.
  if (const auto found = same_.find(wanted); found != same_.end()) return found->second;
  const auto found = same_but_case_.find(ascii_lower(wanted));
  return found == same_but_case_.end() ? std::vector<std::size_t>() : found->second;
}

std::string spliced(std::string_view bytes, const std::vector<Splice>& splices) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  for (const Splice& splice : splices) {
    // at is the end of the previous splice, so the splices must come sorted by from and must not
    // overlap.
    out.append(bytes.substr(at, splice.from - at));
    out += splice.with;
    at = splice.to;
  }
  out.append(bytes.substr(at));
  return out;
}

Splice removal_of(const ListLayout& list, std::size_t record) {
  const ListRecord& gone = list.records[record];
  const std::string_view last = gone.chinese.empty() ? gone.english : gone.chinese;
  // Blank lines before the record's own line stay where they are.
  const std::string_view before =
      list.bytes.substr(gone.gap, offset_in(list.bytes, gone.english) - gone.gap);
  std::size_t from = gone.gap;
  // Cutting from the last line break before the English keeps the blank lines above: gap, then
  // "\n\n  apple 苹果\nnext" loses only "\n  apple 苹果", leaving one blank line; with no break, just
  // the gap's whitespace goes.
  const std::size_t line_break = before.rfind('\n');
  if (line_break != std::string_view::npos) {
    // A CR just before that break goes with it, so a CR LF list is left with no lone CR.
    from += line_break > 0 && before[line_break - 1] == '\r' ? line_break - 1 : line_break;
  }
  return Splice{from, offset_in(list.bytes, last) + last.size(), ""};
}

std::vector<DuplicateGroup> duplicate_groups(const ListLayout& list) {
  std::vector<DuplicateGroup> groups;
  // Groups in the order of their first records.
  std::map<std::string, std::size_t> group_of;  // lower-case English to its group
  std::vector<std::vector<std::size_t>> members;
  for (std::size_t i = 0; i < list.records.size(); ++i) {
    // A last word without its meaning is a torn record, not a word to join.
    if (list.records[i].chinese.empty()) continue;
    const auto [entry, added] =
        group_of.emplace(ascii_lower(english_key(list, list.records[i])), members.size());
    if (added) members.emplace_back();
    members[entry->second].push_back(i);
  }
  const std::string_view separator = separator_of(list.encoding);
  for (std::vector<std::size_t>& records : members) {
    // A word met only once is no duplicate and gets no group.
    if (records.size() < 2) continue;
    DuplicateGroup group{std::move(records), {}};
    std::vector<std::string_view> meanings;
    for (std::size_t record : group.records) {
      const std::string_view meaning = list.records[record].chinese;
      // A meaning repeated exactly is written once: 书, 书本, 书 join as 书, separator, 书本.
      if (std::find(meanings.begin(), meanings.end(), meaning) != meanings.end()) continue;
      if (!meanings.empty()) group.meaning += separator;
      group.meaning += meaning;
      meanings.push_back(meaning);
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<Splice> joining(const ListLayout& list, const std::vector<DuplicateGroup>& groups) {
  std::vector<Splice> splices;
  for (const DuplicateGroup& group : groups) {
    const ListRecord& kept = list.records[group.records.front()];
    // The kept record's meaning is spliced only when the joined text differs, so its bytes stay
    // when it already holds every meaning.
    if (kept.chinese != group.meaning) {
      const std::size_t at = offset_in(list.bytes, kept.chinese);
      splices.push_back(Splice{at, at + kept.chinese.size(), group.meaning});
    }
    for (std::size_t i = 1; i < group.records.size(); ++i) {
      splices.push_back(removal_of(list, group.records[i]));
    }
  }
  // The splices of different groups interleave in the file, and spliced needs them ordered by
  // from.
  std::sort(splices.begin(), splices.end(),
            [](const Splice& a, const Splice& b) { return a.from < b.from; });
  return splices;
}
