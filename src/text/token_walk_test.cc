// The walk of word.list's tokens, over bytes cut into pieces anywhere.
#include "text/token_walk.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

// What the walk gives for bytes cut at cuts, one piece at a time through one
// buffer that is read over, as a file's pieces are: "text@offset" for a token,
// "long@offset" for a token too long, then "end".
std::string walked(const std::string& bytes, const std::vector<std::size_t>& cuts) {
  std::vector<std::size_t> ends = cuts;
  ends.push_back(bytes.size());
  std::string buffer(bytes.size(), '\0');
  TokenWalk walk;
  std::string out;
  std::size_t from = 0;
  std::size_t piece = 0;
  Token before;
  std::string before_copy;
  while (true) {
    Token token;
    const TokenWalk::Step step = walk.next(token);
    if (step == TokenWalk::Step::kMore) {
      if (piece == ends.size()) {
        walk.finish();
        continue;
      }
      buffer.replace(0, std::string::npos, buffer.size(), '#');
      const std::size_t size = ends[piece] - from;
      buffer.replace(0, size, bytes, from, size);
      walk.feed(std::string_view(buffer.data(), size));
      from = ends[piece++];
      continue;
    }
    if (step == TokenWalk::Step::kEnd) return out + "end";
    if (step == TokenWalk::Step::kTooLong) {
      out += "long@" + std::to_string(token.offset) + " ";
      continue;
    }
    const std::string text(token.text);
    out += (text.size() < 64 ? text : std::to_string(text.size()) + " bytes") + "@" +
           std::to_string(token.offset) + " ";
    EXPECT_EQ(bytes.substr(token.offset, text.size()), text);
    EXPECT_EQ(walk.position(), token.offset + text.size());
    // A token carried across pieces outlives the next one, as a record's
    // English its meaning.
    const bool carried =
        before.text.data() < buffer.data() || before.text.data() >= buffer.data() + buffer.size();
    if (!before.text.empty() && carried) {
      EXPECT_EQ(before.text, before_copy) << out;
    }
    before = token;
    before_copy = text;
  }
}

TEST(TokenWalkTest, SplitsAsWordListIsRead) {
  const std::string longest(kMaxWordBytes, 'w');
  const struct {
    std::string bytes;
    std::vector<std::size_t> cuts;
    std::string tokens;
  } kCases[] = {
      {"", {}, "end"},
      {" \t\r\n", {2}, "end"},
      {"0.0.1", {}, "0.0.1@0 end"},
      {"0.0.1\n", {}, "0.0.1@0 end"},
      {"0.0.1\r\napple 苹果\r\nbanana", {}, "0.0.1@0 apple@7 苹果@13 banana@21 end"},
      // Every blank of the C locale; other control bytes are part of a word.
      {"a b\tc\nd\ve\ff\rg", {}, "a@0 b@2 c@4 d@6 e@8 f@10 g@12 end"},
      {std::string("a\0b\x1c\xa0 c", 7), {}, std::string("a\0b\x1c\xa0", 5) + "@0 c@6 end"},
      // Cut inside a token, right after one, right before one, in a gap.
      {"apple 苹果", {3}, "apple@0 苹果@6 end"},
      {"apple 苹果", {5}, "apple@0 苹果@6 end"},
      {"apple 苹果", {6}, "apple@0 苹果@6 end"},
      {"apple  苹果", {6}, "apple@0 苹果@7 end"},
      {"apple 苹果", {7}, "apple@0 苹果@6 end"},  // inside a character
      // One token over three pieces, the next over two, empty pieces between.
      {"abcdefgh ijkl", {2, 2, 5, 10, 10}, "abcdefgh@0 ijkl@9 end"},
      {"ab cd ef", {1, 2, 3, 4, 5, 6, 7}, "ab@0 cd@3 ef@6 end"},
      {"x y", {3}, "x@0 y@2 end"},
      // The longest word kept, whole or cut; one byte more is too long, and
      // the walk goes on after it.
      {longest + " a", {}, std::to_string(kMaxWordBytes) + " bytes@0 a@1048577 end"},
      {"v " + longest, {100, 70000}, "v@0 " + std::to_string(kMaxWordBytes) + " bytes@2 end"},
      {"v " + longest + "w b", {}, "v@0 long@2 b@1048580 end"},
      {"v " + longest + "w b", {5, 1 << 16, 1 << 20}, "v@0 long@2 b@1048580 end"},
      {"v " + longest + "w", {1 << 20}, "v@0 long@2 end"},
      // Found too long in a middle piece: the rest of it, in the next, is no token.
      {"v " + longest + "www b", {1 << 20, (1 << 20) + 3}, "v@0 long@2 b@1048582 end"},
      {longest + "ww", {kMaxWordBytes + 1}, "long@0 end"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(walked(c.bytes, c.cuts), c.tokens) << c.bytes.substr(0, 40);
  }
}

}  // namespace
