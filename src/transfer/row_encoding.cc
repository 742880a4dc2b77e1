// UTF-8 first: GBK text is seldom valid UTF-8, while UTF-8 Chinese often
// happens to be valid GBK and would read as other characters ("小狗" as
// "灏忕嫍").
#include "transfer/row_encoding.h"

#include <optional>

#include "text/encoding.h"

namespace {

bool is_ascii(const std::string& text) {
  for (char byte : text)
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  return true;
}

}  // namespace

Refusal decode_row(std::vector<std::string>& fields, bool byte_order_mark, TextEncoding file) {
  bool ascii = true;
  bool utf8 = true;
  bool utf8_chinese = false;
  for (const std::string& field : fields) {
    if (is_ascii(field)) continue;
    ascii = false;
    utf8 = utf8 && is_valid_utf8(field);
    utf8_chinese = utf8_chinese || (utf8 && holds_chinese(field));
  }
  if (ascii) return Refusal::kNone;
  if (byte_order_mark) return utf8 ? Refusal::kNone : Refusal::kNotUtf8;
  if (utf8 && (utf8_chinese || file == TextEncoding::kUtf8)) return Refusal::kNone;
  std::vector<std::string> gbk;
  gbk.reserve(fields.size());
  for (const std::string& field : fields) {
    std::optional<std::string> text = gbk_to_utf8(field);
    if (!text) return utf8 ? Refusal::kNone : Refusal::kNotText;
    gbk.push_back(std::move(*text));
  }
  fields = std::move(gbk);
  return Refusal::kNone;
}
