// UTF-8 first: GBK text is seldom valid UTF-8, while UTF-8 Chinese often
// happens to be valid GBK and would read as other characters ("小狗" as
// "灏忕嫍").
#include "transfer/row_encoding.h"

#include <optional>

#include "text/encoding.h"
#include "text/unicode_classes.h"

namespace {

bool is_ascii(const std::string& text) {
  for (char byte : text)
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  return true;
}

// Whether the GBK text's two-byte characters are all GB2312's: its symbols
// (lead bytes A1-A9) and its two levels of Chinese characters (B0-F7), each
// with a trail byte from A1 to FE. The text is valid GBK.
bool within_gb2312(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) continue;
    const unsigned char trail = static_cast<unsigned char>(text[++i]);
    const bool symbols = lead >= 0xa1 && lead <= 0xa9;
    const bool chinese = lead >= 0xb0 && lead <= 0xf7;
    if (!(symbols || chinese) || trail < 0xa1 || trail == 0xff) return false;
  }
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
  if (utf8 && utf8_chinese) return Refusal::kNone;
  std::vector<std::string> gbk;
  gbk.reserve(fields.size());
  bool gbk_chinese = false;
  bool common = true;
  for (const std::string& field : fields) {
    std::optional<std::string> text = gbk_to_utf8(field);
    if (!text) return utf8 ? Refusal::kNone : Refusal::kNotText;
    gbk_chinese = gbk_chinese || holds_chinese(*text);
    common = common && within_gb2312(field);
    gbk.push_back(std::move(*text));
  }
  if (utf8 && !(gbk_chinese && (common || file == TextEncoding::kGbk))) return Refusal::kNone;
  fields = std::move(gbk);
  return Refusal::kNone;
}
