// The walk of word.list's tokens where a token runs across pieces.
#include "text/token_walk.h"

TokenWalk::Step TokenWalk::go_on(Token& token) {
  const char* p = at_;
  while (p != end_ && !is_blank(static_cast<unsigned char>(*p))) ++p;
  const std::size_t length = static_cast<std::size_t>(p - at_);
  const bool runs_on = p == end_ && !finished_;
  if (within_ == Within::kTooLong) {
    at_ = p;
    if (runs_on) return Step::kMore;
    within_ = Within::kGap;
    return next(token);
  }
  std::string& carry = carries_[carry_];
  token.offset = carry_offset_;
  if (carry.size() + length > kMaxWordBytes) {
    at_ = p;
    within_ = runs_on ? Within::kTooLong : Within::kGap;
    token.text = {};
    return Step::kTooLong;
  }
  if (length > 0) carry.append(at_, length);  // at_ is null before the first piece
  at_ = p;
  if (runs_on) return Step::kMore;
  within_ = Within::kGap;
  token.text = carry;
  return Step::kToken;
}
