// A line typed at the Windows console, as the program receives it.
#include "console/typed_line_win32.h"

#include "gtest/gtest.h"

namespace {

// Each case pairs a UTF-16 line as typed with what take_typed_line must make of it; nullopt bytes
// mean the whole line is refused.
struct LineCase {
  const wchar_t* typed;
  std::optional<std::string> bytes;
  bool ends_input;
};

TEST(TypedLineTest, BecomesGbkOrIsRefusedWhole) {
  // Text after Ctrl+Z is dropped even when GBK cannot hold it, but a refused character before
  // Ctrl+Z refuses the line while input still ends; a lone '\r' inside a line is kept.
  const LineCase cases[] = {
      {L"\u4e66 book\r\n", "\xca\xe9 book\n", false},
      {L"1\r\n", "1\n", false},
      {L"\r\n", "\n", false},
      {L"a\rb\r\n", "a\rb\n", false},
      {L"\x1a\r\n", "", true},
      {L"ab\x1a\u4e66\r\n", "ab", true},
      {L"\u4e66 \ud55c\r\n", std::nullopt, false},
      {L"smile \U0001f600\r\n", std::nullopt, false},
      {L"\xd83d\r\n", std::nullopt, false},
      {L"\ud55c\x1a", std::nullopt, true},
      {L"\x1a\ud55c\r\n", "", true},
  };
  for (const LineCase& c : cases) {
    // Each failure prints the typed text, so the failing case can be told apart from the others.
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
    const TypedLine line = take_typed_line(c.typed);
    EXPECT_EQ(line.bytes, c.bytes);
    EXPECT_EQ(line.ends_input, c.ends_input);
  }
}

}  // namespace
