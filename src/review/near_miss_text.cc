// The near miss's text apart from the session, so that each kind is checked
// on its own.
#include "review/near_miss_text.h"

#include "text/encoding.h"
#include "text/printable.h"

std::string near_miss_text(const TypedGrade& grade) {
  const std::string position = std::to_string(grade.position);
  const std::string letter = printable(utf8_to_list_text(grade.letter).value_or("?"));
  switch (grade.miss) {
    case Miss::kLetterCase:
      return "大小写不对";
    case Miss::kWrongLetter:
      return "第" + position + "个字母应是“" + letter + "”";
    case Miss::kMissingLetter:
      return "漏了第" + position + "个字母“" + letter + "”";
    case Miss::kExtraLetter:
      return "第" + position + "个字母“" + letter + "”是多余的";
    case Miss::kNone:
      break;
  }
  return "";
}
