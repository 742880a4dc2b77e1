// Whitespace-delimited words, the one split the program knows: a word typed at
// the console (read_word_from) and the same word read back from word.list
// (text/token_walk.h) end at the same blanks and are bounded alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The whitespace of the C locale: space, tab, line feed, carriage return,
// vertical tab, form feed. A shift into a bit mask: loading a long word list
// asks this for every byte.
inline bool is_blank(int byte) {
  constexpr unsigned long long kBlanks = (1ULL << ' ') | (1ULL << '\t') | (1ULL << '\n') |
                                         (1ULL << '\v') | (1ULL << '\f') | (1ULL << '\r');
  return static_cast<unsigned>(byte) < 64 && ((kBlanks >> byte) & 1) != 0;
}

// The longest word the program keeps. A longer one in word.list means the
// list is damaged; a longer one typed is never held whole in memory.
constexpr std::size_t kMaxWordBytes = std::size_t{1} << 20;

// Bytes read one at a time, with one byte of look-ahead.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte (0-255), or -1 at the end.
  virtual int get() = 0;
  // Gives back the byte just read, for the next get().
  virtual void unget(int byte) = 0;
};

enum class WordStatus { kWord, kTooLong, kEnded };

struct BoundedRun {
  int stopped_at;  // the byte that ended the run, -1 at the end of the source
  bool too_long;   // the run went past kMaxWordBytes: word holds nothing of it
};

// Appends byte, and the bytes after it, to word until stop(byte) holds or the
// source ends, keeping at most kMaxWordBytes: a longer run is consumed whole
// but not kept, so no typed or read word is ever held past the limit. The
// byte that stopped the run is taken from the source too.
template <typename Stop>
BoundedRun take_bounded(ByteSource& source, int byte, std::string& word, Stop stop) {
  bool too_long = false;
  while (byte >= 0 && !stop(byte)) {
    if (!too_long) {
      if (word.size() == kMaxWordBytes) {
        too_long = true;
        std::string().swap(word);
      } else {
        word.push_back(static_cast<char>(byte));
      }
    }
    byte = source.get();
  }
  return {byte, too_long};
}

// Skips whitespace, then reads bytes up to the next whitespace, which stays
// unread. kEnded at the end of the source leaves word untouched; kTooLong means
// the word ran past kMaxWordBytes: all of it was consumed and word is empty.
WordStatus read_word_from(ByteSource& source, std::string& word);

// text without the whitespace at either end.
std::string_view trimmed(std::string_view text);

// Skips whitespace and returns the next byte without taking it (-1 at the end).
int peek_past_blanks(ByteSource& source);
