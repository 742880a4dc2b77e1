// Terminal columns by the East Asian Width classes terminals follow: Wide and
// Fullwidth take two, combining and zero-width characters none.
#include "text/display_width.h"

#include <iterator>

#include "text/utf8.h"

namespace {

// Both ends are included.
struct Range {
  char32_t first;
  char32_t last;
};

// Both tables must be sorted ascending and must not overlap, because in() stops at the first range
// that starts past the code.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// A linear scan that ends early. For 0x2000 in kZeroWidth it passes the ranges ending below it,
// reaches {0x200B, 0x200F}, and returns false because 0x2000 < 0x200B.
template <std::size_t N>
bool in(const Range (&ranges)[N], char32_t code) {
  for (const Range& range : ranges) {
    if (code < range.first) return false;
    if (code <= range.last) return true;
  }
  return false;
}

}  // namespace

int code_point_width(char32_t code) {
  // Neither table has anything below U+0300, so control characters count as one column too.
  if (code < 0x300) return 1;
  if (in(kZeroWidth, code)) return 0;
  return in(kWide, code) ? 2 : 1;
}

std::size_t display_width(std::string_view utf8) {
  std::size_t width = 0;
  std::size_t at = 0;
  char32_t code;
  while (next_code_point(utf8, at, code)) width += static_cast<std::size_t>(code_point_width(code));
  return width;
}
