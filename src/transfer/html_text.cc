// Flashcard HTML read as the text a learner sees.
#include "transfer/html_text.h"

#include <cstdint>
#include <vector>

#include "text/ascii_case.h"
#include "text/utf8.h"

namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The tags flashcard programs write into fields, and those of pages a
// dictionary entry is pasted from.
const char* const kTagNames[] = {
    "a",    "abbr",    "article", "aside",      "audio",  "b",      "big",    "blockquote",
    "br",   "caption", "center",  "cite",       "code",   "dd",     "del",    "div",
    "dl",   "dt",      "em",      "figcaption", "figure", "font",   "footer", "h1",
    "h2",   "h3",      "h4",      "h5",         "h6",     "header", "hr",     "i",
    "img",  "ins",     "kbd",     "label",      "li",     "main",   "mark",   "nav",
    "nobr", "ol",      "p",       "pre",        "q",      "rp",     "rt",     "ruby",
    "s",    "samp",    "section", "small",      "source", "span",   "strike", "strong",
    "sub",  "sup",     "table",   "tbody",      "td",     "tfoot",  "th",     "thead",
    "tr",   "tt",      "u",       "ul",         "var",    "video",  "wbr"};
// Tags that start or end a line of their own.
const char* const kBlockNames[] = {
    "article", "aside",      "blockquote", "br",     "caption", "dd",   "div", "dl",
    "dt",      "figcaption", "figure",     "footer", "h1",      "h2",   "h3",  "h4",
    "h5",      "h6",         "header",     "hr",     "li",      "main", "nav", "ol",
    "p",       "pre",        "section",    "table",  "tr",      "ul"};

template <typename Names>
bool is_one_of(std::string_view name, const Names& names) {
  for (const char* candidate : names)
    if (equals_ignoring_case(name, candidate)) return true;
  return false;
}

// Where a tag's attributes from a position on end: the first '>' outside
// quotes (attribute values may hold '>'). Found for every position at once,
// from the end backwards, the first time a tag asks, so that a row of many
// '<' and no '>' is read once, not once for each.
class TagEnds {
 public:
  explicit TagEnds(std::string_view text) : text_(text) {}

  // The position of that '>', or npos.
  std::size_t from(std::size_t at) {
    if (ends_.empty()) find_all();
    return ends_[at] == kNone ? std::string_view::npos : ends_[at];
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  void find_all() {
    ends_.assign(text_.size() + 1, kNone);
    std::uint32_t next_double = kNone;  // the next '"' after the position
    std::uint32_t next_single = kNone;
    for (std::size_t at = text_.size(); at-- > 0;) {
      const char c = text_[at];
      if (c == '>') {
        ends_[at] = static_cast<std::uint32_t>(at);
      } else if (c == '"' || c == '\'') {
        const std::uint32_t closing = c == '"' ? next_double : next_single;
        ends_[at] = closing == kNone ? kNone : ends_[closing + 1];
        (c == '"' ? next_double : next_single) = static_cast<std::uint32_t>(at);
      } else {
        ends_[at] = ends_[at + 1];
      }
    }
  }

  std::string_view text_;
  std::vector<std::uint32_t> ends_;
};

// At text[at] == '<': the length of the tag there and its name, or 0 when it
// is no tag of ours.
std::size_t tag_at(std::string_view text, std::size_t at, TagEnds& ends, std::string_view& name) {
  std::size_t p = at + 1;
  if (p < text.size() && text[p] == '/') ++p;
  const std::size_t name_start = p;
  while (p < text.size() &&
         (is_ascii_letter(text[p]) || (p > name_start && text[p] >= '0' && text[p] <= '9')))
    ++p;
  name = text.substr(name_start, p - name_start);
  if (!is_one_of(name, kTagNames)) return 0;
  if (p < text.size() && text[p] != '>' && text[p] != '/' && text[p] != ' ' && text[p] != '\t' &&
      text[p] != '\n' && text[p] != '\r')
    return 0;
  const std::size_t end = ends.from(p);
  return end == std::string_view::npos ? 0 : end + 1 - at;
}

// At text[at] == '&': the length of the reference there and what it stands
// for, or 0 when it is none this knows.
std::size_t reference_at(std::string_view text, std::size_t at, char32_t& code) {
  // Looked for no further than the longest reference, so that a row of many
  // '&' and no ';' is read once.
  std::size_t end = text.substr(at, 11).find(';');
  if (end == std::string_view::npos) return 0;
  end += at;
  const std::string_view body = text.substr(at + 1, end - at - 1);
  static const struct {
    const char* name;
    char32_t code = 0;
  } kNamed[] = {{"nbsp", 0xa0},   {"amp", '&'},     {"lt", '<'},
                {"gt", '>'},      {"quot", '"'},    {"apos", '\''},
                {"ensp", 0x2002}, {"emsp", 0x2003}, {"thinsp", 0x2009}};
  for (const auto& named : kNamed) {
    if (body == named.name) {
      code = named.code;
      return end + 1 - at;
    }
  }
  if (body.size() < 2 || body[0] != '#') return 0;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  if (digits.empty()) return 0;
  unsigned long value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return 0;
    }
    value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
  }
  if (value == 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
  code = static_cast<char32_t>(value);
  return end + 1 - at;
}

}  // namespace

bool looks_like_html(std::string_view text) {
  TagEnds ends(text);
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::string_view name;
    if (tag_at(text, at, ends, name) > 0) return true;
  }
  return false;
}

std::string html_to_text(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  TagEnds ends(html);
  bool no_bracket_left = false;  // so many "[sound:" are not each read to the end
  std::size_t at = 0;
  while (at < html.size()) {
    const char c = html[at];
    if (c == '<') {
      if (html.substr(at, 4) == "<!--") {
        const std::size_t end = html.find("-->", at + 4);
        at = end == std::string_view::npos ? html.size() : end + 3;
        continue;
      }
      std::string_view name;
      if (const std::size_t length = tag_at(html, at, ends, name)) {
        if (is_one_of(name, kBlockNames)) out += '\n';
        at += length;
        continue;
      }
    } else if (c == '&') {
      char32_t code = 0;
      if (const std::size_t length = reference_at(html, at, code)) {
        append_utf8(out, code);
        at += length;
        continue;
      }
    } else if (c == '[' && !no_bracket_left && html.substr(at, 7) == "[sound:") {
      const std::size_t end = html.find(']', at);
      if (end != std::string_view::npos) {
        at = end + 1;
        continue;
      }
      no_bracket_left = true;
    }
    out += c;
    ++at;
  }
  return out;
}
