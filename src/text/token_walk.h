// The one walk of word.list's grammar: tokens split at is_blank bytes, none
// longer than kMaxWordBytes, over bytes handed in pieces (a file read a piece
// at a time) or whole (bytes in memory, one piece). Loading the list, its
// rewrite, the import's survey and the import of a word list all split here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/tokenizer.h"

struct Token {
  std::string_view text;
  std::uint64_t offset = 0;  // of its first byte, from the start of the first piece
};

class TokenWalk {
 public:
  enum class Step {
    kToken,    // token is the next one
    kMore,     // the piece is gone through: feed() the next one, or finish()
    kTooLong,  // a token past kMaxWordBytes: token holds its offset alone, and
               // next() goes on after it
    kEnd,      // finished, every token taken
  };

  // The piece after the one next() said kMore of.
  void feed(std::string_view piece) {
    offset_ += static_cast<std::uint64_t>(end_ - piece_);
    piece_ = at_ = piece.data();
    end_ = piece.data() + piece.size();
  }
  // No piece follows: a token running to the end of the last one is whole.
  void finish() { finished_ = true; }

  // A token stays valid until its piece is replaced, or, when it ran across
  // pieces, until the token after the next one: a record's English outlives
  // the walk to its meaning.
  Step next(Token& token);

  // The bytes gone through: to the end of the token just taken, or of the
  // piece next() said kMore of.
  std::uint64_t position() const { return offset_ + static_cast<std::uint64_t>(at_ - piece_); }

 private:
  enum class Within { kGap, kToken, kTooLong };

  Step go_on(Token& token);

  const char* piece_ = nullptr;
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  std::uint64_t offset_ = 0;  // of the piece's first byte
  bool finished_ = false;
  // Where the last piece ended: between tokens, in one (held in carries_),
  // or in one too long to hold.
  Within within_ = Within::kGap;
  std::string carries_[2];  // taken in turn, so a token carried outlives the next
  int carry_ = 0;
  std::uint64_t carry_offset_ = 0;
};

// Inline: loading a long list takes every token here, most of them whole in
// one piece.
inline TokenWalk::Step TokenWalk::next(Token& token) {
  if (within_ != Within::kGap) return go_on(token);
  const char* p = at_;
  while (p != end_ && is_blank(static_cast<unsigned char>(*p))) ++p;
  const char* const start = p;
  while (p != end_ && !is_blank(static_cast<unsigned char>(*p))) ++p;
  at_ = p;
  const std::size_t length = static_cast<std::size_t>(p - start);
  token.offset = offset_ + static_cast<std::uint64_t>(start - piece_);
  if (length > kMaxWordBytes) {
    if (p == end_ && !finished_) within_ = Within::kTooLong;
    token.text = {};
    return Step::kTooLong;
  }
  if (length > 0 && (p != end_ || finished_)) {
    token.text = std::string_view(start, length);
    return Step::kToken;
  }
  if (length > 0) {
    carry_ ^= 1;
    carries_[carry_].assign(start, length);
    carry_offset_ = token.offset;
    within_ = Within::kToken;
    return Step::kMore;
  }
  return finished_ ? Step::kEnd : Step::kMore;
}
