// Windows only: GBK and the UTF-16 of the Windows interfaces, for the console,
// which is spoken to in UTF-16 whatever its code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// nullopt when text is not valid GBK.
std::optional<std::wstring> gbk_to_wide(std::string_view text);
// nullopt when text is not valid UTF-8.
std::optional<std::wstring> utf8_to_wide(std::string_view text);
// nullopt when text holds a character GBK cannot (never a '?' in its place) or
// half of a surrogate pair.
std::optional<std::string> wide_to_gbk(std::wstring_view text);

// GBK written in pieces cut anywhere: a two-byte character split between two
// pieces is held back until the second arrives. Bytes that are not GBK still
// show (as the system's replacement character) rather than stopping the text.
class GbkPieceDecoder {
 public:
  std::wstring decode(std::string_view piece);

 private:
  std::string held_;
};
