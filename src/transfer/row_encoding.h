// Reading each row of an import file in the encoding it was written in, so a
// file whose old rows are GBK and new rows UTF-8 comes out right.
#pragma once

#include <string>
#include <vector>

#include "transfer/encoding_vote.h"
#include "transfer/pair_rules.h"

// Makes the fields of one row UTF-8, deciding for the row as a whole. After a
// UTF-8 byte order mark every row is UTF-8. Otherwise a row of ASCII is taken
// as it is; a row that is valid UTF-8 and reads as Chinese in it is UTF-8; a
// row valid only as GBK is GBK. A row valid in both that holds Chinese only
// as GBK is GBK when its characters are all GB2312's, the common ones a GBK
// editor writes (a Chinese word of one or two characters in GBK is often
// valid UTF-8 too, but then reads as accented Latin letters), and else goes by
// the rest of the file, the encoding more of its lines are valid in (UTF-8
// punctuation such as "’" reads as rare Chinese characters in GBK).
// Returns kNone, or why the row is no text: kNotUtf8 after a byte order mark,
// else kNotText.
Refusal decode_row(std::vector<std::string>& fields, bool byte_order_mark, TextEncoding file);
