// GBK and UTF-16 at the Windows console boundary: both ways, characters GBK
// cannot hold, and GBK written in pieces cut anywhere.
#include "text/wide_text_win32.h"

#include "gtest/gtest.h"

namespace {

const std::string kGbkBook = "\xca\xe9 book";  // 书 book
const std::wstring kWideBook = L"\u4e66 book";

TEST(WideTextTest, GbkAndUtf16RoundTrip) {
  EXPECT_EQ(gbk_to_wide(kGbkBook), kWideBook);
  EXPECT_EQ(wide_to_gbk(kWideBook), kGbkBook);
  EXPECT_EQ(wide_to_gbk(L"\u20ac"), "\x80");  // the euro sign, GBK's one-byte extra
  EXPECT_EQ(gbk_to_wide(""), L"");
  EXPECT_FALSE(gbk_to_wide("\xca").has_value());  // a lead byte cut off
}

TEST(WideTextTest, CharactersGbkCannotHoldAreRefusedNotReplaced) {
  for (const wchar_t* text : {L"\ud55c", L"book \ud55c", L"\U0001f600", L"\xd83d",
                              L"a\xde00"
                              L"b"}) {
    EXPECT_FALSE(wide_to_gbk(text).has_value()) << static_cast<unsigned>(text[0]);
  }
  EXPECT_EQ(wide_to_gbk(L"?"), "?");  // a typed '?' is just that
}

struct PieceCase {
  std::vector<std::string> pieces;
  std::vector<std::wstring> shown;  // what each piece puts on screen
};

TEST(WideTextTest, ACharacterCutBetweenPiecesWaitsForItsSecondByte) {
  const PieceCase cases[] = {
      {{"\xca", "\xe9 book"}, {L"", L"\u4e66 book"}},
      {{"a\xca\xe9\xca", "\xe9"}, {L"a\u4e66", L"\u4e66"}},
      // The trail byte of 书 (0xe9) looks like a lead byte; the end is not cut.
      {{"\xca\xe9", "b"}, {L"\u4e66", L"b"}},
      {{"\xca", "", "\xe9"}, {L"", L"", L"\u4e66"}},
      {{"ok\n", "\xb0\xa1\n"}, {L"ok\n", L"\u554a\n"}},
  };
  for (const PieceCase& c : cases) {
    GbkPieceDecoder decoder;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(decoder.decode(c.pieces[i]), c.shown[i]);
    }
  }
}

TEST(WideTextTest, BytesThatAreNotGbkDoNotStopTheText) {
  GbkPieceDecoder decoder;
  const std::wstring shown = decoder.decode(
      "a\xff"
      "b");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], L'a');
  EXPECT_EQ(shown[2], L'b');
  EXPECT_EQ(decoder.decode("c"), L"c");
}

}  // namespace
