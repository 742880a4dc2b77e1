// Whitespace, HTML and control characters in imported fields.
#include "transfer/field_text.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "text/utf8.h"
#include "transfer/pair_rules.h"

namespace {

// Besides CR and LF, U+2028 and U+2029 count as breaks, so fold_meaning_spaces turns a run holding
// one into "；" as it does a newline.
bool is_line_break(char32_t code) {
  return code == '\n' || code == '\r' || code == 0x2028 || code == 0x2029;
}

// Spaces in the sense of the folding rule: the vertical tab and form feed
// stay behind as control characters.
bool is_fold_space(char32_t code) { return code != '\v' && code != '\f' && is_space(code); }

// Only ASCII: a space between "CD" and a Chinese character goes rather than becoming U+3000.
bool is_ascii_word_character(char32_t code) {
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
         (code >= '0' && code <= '9');
}

// Full-width and ASCII forms both; a line break next to one of these adds no "；".
bool separates(char32_t code) {
  static const char32_t kSeparators[] = {U'，', ',', U'；', ';', U'。', '.', U'、',
                                         U'：', ':', U'！', '!', U'？', '?'};
  for (char32_t separator : kSeparators)
    if (code == separator) return true;
  return false;
}

// Standard UTF-8 encoding: U+3000 takes the three-byte branch and gives 0xe3 0x80 0x80. The
// four-byte branch needs code at most 0x10ffff, which reference_at checks for its codes.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// Where the last character of text starts: back over its continuation bytes
// to its lead byte.
std::size_t last_code_point_start(std::string_view text) {
  // Back over 10xxxxxx bytes, then one more to the lead: for "a" followed by E4 BD A0, start stops
  // at 2 and 1 is returned. Empty text gives 0.
  std::size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xc0) == 0x80) --start;
  return start > 0 ? start - 1 : 0;
}

char32_t last_code_point(std::string_view text) {
  std::size_t at = last_code_point_start(text);
  char32_t code = 0;
  next_code_point(text, at, code);
  return code;
}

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
    // Filled lazily on the first call only; text_ is a view, so the text must outlive this object.
    if (ends_.empty()) find_all();
    return ends_[at] == kNone ? std::string_view::npos : ends_[at];
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Filled backwards in one pass: a '>' ends at itself, any other byte takes the answer of the
  // byte after it, and a quote jumps past its closing quote of the same kind, or gets none if
  // unclosed. For <b title="a>b">, from(2) skips the quoted '>' at 11 and gives 14.
  void find_all() {
    // One slot more than the text, holding kNone, so from(text.size()) is valid when a name runs
    // to the end.
    ends_.assign(text_.size() + 1, kNone);
    std::uint32_t next_double = kNone;  // the next '"' after the position
    std::uint32_t next_single = kNone;
    for (std::size_t at = text_.size(); at-- > 0;) {
      const char c = text_[at];
      if (c == '>') {
        ends_[at] = static_cast<std::uint32_t>(at);
      } else if (c == '"' || c == '\'') {
        const std::uint32_t closing = c == '"' ? next_double : next_single;
        // ends_[closing + 1] was already filled, as the walk goes backwards.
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
  // Letters, then digits after the first letter, so h1 reads as one name.
  while (p < text.size() &&
         (is_ascii_letter(text[p]) || (p > name_start && text[p] >= '0' && text[p] <= '9')))
    ++p;
  name = text.substr(name_start, p - name_start);
  if (!is_one_of(name, kTagNames)) return 0;
  // A known name must end at '>', '/' or whitespace, so "<b-" is refused.
  if (p < text.size() && text[p] != '>' && text[p] != '/' && text[p] != ' ' && text[p] != '\t' &&
      text[p] != '\n' && text[p] != '\r')
    return 0;
  const std::size_t end = ends.from(p);
  // No '>' left means no tag: for "a<b" the name b is known, but from(3) is npos, so 0.
  return end == std::string_view::npos ? 0 : end + 1 - at;
}

// At text[at] == '&': the length of the reference there and what it stands
// for, or 0 when it is none this knows.
std::size_t reference_at(std::string_view text, std::size_t at, char32_t& code) {
  // Looked for no further than the longest reference, so that a row of many
  // '&' and no ';' is read once.
  std::size_t end = text.substr(at, 11).find(';');
  // Eleven bytes reach the ';' of the longest name, "&thinsp;" at eight, and of "&#x10ffff;" at
  // ten.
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
  // Numeric: '#', an optional 'x' or 'X', then digits; "&#65;" gives 65 and "&#x4e2d;" gives
  // 0x4e2d.
  if (body.size() < 2 || body[0] != '#') return 0;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  if (digits.empty()) return 0;
  // The body is at most nine bytes, so it holds at most eight digits: value stays below 2^32 and
  // cannot overflow.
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
  // Zero, values past U+10FFFF and surrogates are refused, so any code returned can be encoded by
  // append_utf8.
  if (value == 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
  code = static_cast<char32_t>(value);
  return end + 1 - at;
}

}  // namespace

// Only text is lowered, and only A–Z: word must already be lower-case ASCII, as every entry of
// kTagNames and kBlockNames is.
bool equals_ignoring_case(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

std::string_view trim_spaces(std::string_view text) {
  std::size_t at = 0;
  char32_t code = 0;
  std::size_t start = 0;
  // start follows at past each leading space or break; the first other code point stops the loop
  // without moving start.
  while (next_code_point(text, at, code) && (is_fold_space(code) || is_line_break(code)))
    start = at;
  text.remove_prefix(start);
  while (!text.empty()) {
    const char32_t last = last_code_point(text);
    if (!is_fold_space(last) && !is_line_break(last)) break;
    text.remove_suffix(text.size() - last_code_point_start(text));
  }
  // The result is a view into the argument, so the caller's text must outlive it.
  return text;
}

std::string fold_meaning_spaces(std::string_view text) {
  text = trim_spaces(text);
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  char32_t code = 0;
  // Spaces are held back as a run and decided only at the next visible character, so what a run
  // becomes depends on both of its neighbours.
  bool in_run = false;
  bool run_breaks = false;
  while (next_code_point(text, at, code)) {
    if (is_fold_space(code) || is_line_break(code)) {
      in_run = true;
      run_breaks = run_breaks || is_line_break(code);
      continue;
    }
    if (in_run) {
      // out is not empty here, since trim_spaces left no run at the start.
      const char32_t before = last_code_point(out);
      // A break wins over spaces in the same run: give, a space, a line break, then up gives
      // "give；up", while "make  up" gives make, U+3000, up, and "放弃，" then a break then "抛弃" adds
      // nothing after '，'.
      if (run_breaks) {
        if (!separates(before) && !separates(code)) out += u8"；";
      } else if (is_ascii_word_character(before) && is_ascii_word_character(code)) {
        out += u8"\u3000";
      }
      in_run = run_breaks = false;
    }
    append_utf8(out, code);
  }
  return out;
}

std::string without_invisible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    char32_t code = 0;
    next_code_point(text, at, code);
    // U+200D, the zero-width joiner, falls between the 0x200c and 0x200e tests and is kept.
    const bool invisible =
        code == 0xad || code == 0x200b || code == 0x200c || (code >= 0x200e && code <= 0x200f) ||
        (code >= 0x202a && code <= 0x202e) || (code >= 0x2060 && code <= 0x2064) ||
        (code >= 0x2066 && code <= 0x2069) || code == 0xfeff;
    if (!invisible) out.append(text, start, at - start);
  }
  return out;
}

std::string plain_latin(std::string_view text) {
  // Indexed by code - 0xfb00; U+FB05 and U+FB06 both give st.
  static const char* const kLigatures[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  char32_t code = 0;
  while (true) {
    const std::size_t start = at;
    if (!next_code_point(text, at, code)) break;
    if (code >= 0xfb00 && code <= 0xfb06) {
      out += kLigatures[code - 0xfb00];
    } else if ((code >= 0xff21 && code <= 0xff3a) || (code >= 0xff41 && code <= 0xff5a)) {
      // One formula serves both cases, as the full-width block keeps ASCII's spacing: U+FF41 is
      // 0x20 past U+FF21, giving 'A' + 0x20, which is 'a'.
      out += static_cast<char>(code - 0xff21 + 'A');
    } else if (code == 0x2019 || code == 0xff07) {
      out += '\'';
    } else {
      out.append(text, start, at - start);
    }
  }
  return out;
}

bool holds_control_character(std::string_view text) {
  std::size_t at = 0;
  char32_t code = 0;
  while (next_code_point(text, at, code)) {
    if (code == '\t' || code == '\n' || code == '\r') continue;
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f)) return true;
  }
  return false;
}

bool looks_like_html(std::string_view text) {
  // One TagEnds serves every '<', so its backward scan runs at most once however many there are;
  // the first real tag answers.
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
      // An unclosed comment swallows the rest of the field.
      if (html.substr(at, 4) == "<!--") {
        const std::size_t end = html.find("-->", at + 4);
        at = end == std::string_view::npos ? html.size() : end + 3;
        continue;
      }
      std::string_view name;
      if (const std::size_t length = tag_at(html, at, ends, name)) {
        // Opening and closing block tags both give a break: "<div>a</div><div>b</div>" gives a
        // break, a, two breaks, b, a break, which fold_meaning_spaces turns into "a；b". Other tags
        // leave nothing.
        if (is_one_of(name, kBlockNames)) out += '\n';
        at += length;
        continue;
      }
    } else if (c == '&') {
      char32_t code = 0;
      if (const std::size_t length = reference_at(html, at, code)) {
        // Decoded text goes to out and is not read again, so "&lt;b&gt;" becomes a literal "<b>",
        // not a tag.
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
      // Without a ']', this and every later "[sound:" are kept as text.
      no_bracket_left = true;
    }
    // A '<' or '&' that starts no tag or reference is copied as it stands.
    out += c;
    ++at;
  }
  return out;
}
