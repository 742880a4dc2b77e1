// The summary an import ends with: refusals grouped by reason, then the
// warnings, then the counts.
#include "transfer/import_report.h"

#include <optional>
#include <string_view>
#include <vector>

#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/printable.h"
#include "text/utf8.h"
#include "transfer/import_rows.h"
#include "word_store/list_messages.h"
#include "word_store/word_table.h"

namespace {

// Maps each refusal to its message; kNone gives an empty text.
std::string reason_text(Refusal refusal) {
  switch (refusal) {
    case Refusal::kNone:
      break;
    case Refusal::kNoMeaning:
      return "缺少中文意思";
    case Refusal::kNoEnglish:
      return "缺少英文单词";
    case Refusal::kSeveralMeanings:
      return "有不止一列含汉字，分不清哪一列是中文意思";
    case Refusal::kSeveralEnglish:
      return "有不止一列不含汉字，分不清哪一列是英文单词";
    case Refusal::kNotEnglish:
      return "英文部分不是英文单词或短语";
    case Refusal::kControlCharacter:
      return "含有控制字符";
    case Refusal::kTooLong:
      // The limit is taken from kMaxWordBytes, so the message follows it.
      return "单词过长（最多" + std::to_string(kMaxWordBytes) + "字节）";
    case Refusal::kTooManyFields:
      return "列数过多（最多" + std::to_string(kMaxFields) + "列）";
    case Refusal::kUnclosedQuote:
      return "引号没有闭合";
    case Refusal::kNotUtf8:
      return "不是有效的UTF-8文本（文件开头有UTF-8的字节顺序标记）";
    case Refusal::kNotText:
      return "既不是有效的UTF-8文本，也不是有效的GBK文本";
    case Refusal::kNotInListEncoding:
      return "含有word.list的编码无法保存的字符";
    case Refusal::kNotInDictionary:
      return "只有英文单词，词典中也没有";
  }
  return "";
}

// "第3、5、9行：" or, past the lines shown, "第3、5、9、10、11行等共40行：".
std::string group_line(const RefusalGroup& group) {
  // Builds "第3、5、9" from the lines kept for the group.
  std::string text = "第";
  for (std::size_t i = 0; i < group.first_lines.size(); ++i) {
    if (i > 0) text += "、";
    text += std::to_string(group.first_lines[i]);
  }
  text += "行";
  // rows counts every refused row of the group, while first_lines holds only those shown. With 5
  // shown of 40, "等共40行" is added.
  if (group.rows > static_cast<long long>(group.first_lines.size()))
    text += "等共" + std::to_string(group.rows) + "行";
  return text + "：" + reason_text(group.reason) + "\n";
}

// A word of the list for a summary line: its first characters, a phrase with
// plain spaces.
std::string shortened(const std::string& list_text) {
  constexpr std::size_t kShown = 24;
  // Text that cannot be turned from the list's encoding into UTF-8 is shown as it stands, made
  // printable.
  const std::optional<std::string> utf8 = list_text_to_utf8(list_text);
  if (!utf8) return printable(list_text);
  const std::string typed = phrase_shown(*utf8);
  const std::vector<std::string_view> characters = utf8_characters(typed);
  std::string start;
  for (std::size_t i = 0; i < kShown && i < characters.size(); ++i) start += characters[i];
  // Past 24 characters an ellipsis is added. The result goes back to the list's encoding, and if
  // that fails the whole list text is shown instead.
  if (characters.size() > kShown) start += u8"…";
  return printable(utf8_to_list_text(start).value_or(list_text));
}

}  // namespace

void ImportReport::full(long long line) {
  // The first call sets the line whatever it is; later calls keep the smallest line among the rows
  // left out because the list is full.
  if (full_rows++ == 0 || line < first_full_line) first_full_line = line;
}

std::string import_summary(const ImportReport& report) {
  const bool dry_run = report.mode == ListWrite::kDryRun;
  std::string text;
  // Refusal groups come first, then warnings, then the counts line.
  for (const RefusalGroup& group : report.refusals.groups()) text += group_line(group);
  for (const std::string& line : report.unknown_words) text += line;
  if (report.from_dictionary > 0) {
    text += std::to_string(report.from_dictionary) + "个单词的中文意思取自词典\n";
  }
  if (report.full_rows > 0) {
    text += list_full_text() + "，第" + std::to_string(report.first_full_line) + "行起有" +
            std::to_string(report.full_rows) + "行未添加\n";
  }
  for (const std::string& line : report.other_meanings) text += line;
  // Only some of these rows have a line of their own. With 12 rows and 5 lines shown, "另有7行" is
  // added.
  if (report.other_meaning_rows > static_cast<long long>(report.other_meanings.size())) {
    text += "另有" + std::to_string(report.other_meaning_rows - report.other_meanings.size()) +
            "行的单词已在单词表中，意思不同，未添加\n";
  }
  if (report.joined > 0) {
    text += std::to_string(report.joined) + "行是文件中已有单词的其他词义，已并入该单词\n";
  }
  if (report.headings > 0) text += "略过" + std::to_string(report.headings) + "行标题或页码\n";
  if (report.skipped_lines > 0) {
    text += "略过" + std::to_string(report.skipped_lines) + "行空行或不含汉字的行\n";
  }
  // A dry run says what would be stored, "将把", rather than what was, "已把".
  if (report.noted > 0) {
    text += (dry_run ? "将把" : "已把") + std::to_string(report.noted) +
            "个单词的音标或例句存入word.notes\n";
  }
  // Rows left out because the list was full count as refused, alongside the grouped refusals.
  const long long refused = report.refusals.rows() + report.full_rows;
  const std::string counts =
      std::to_string(report.added) + "个单词，跳过" + std::to_string(report.skipped) +
      "个（单词表中已有或文件中重复），拒绝" + std::to_string(refused) + "行\n";
  // The same counts follow "将添加" in a dry run and "已添加" otherwise.
  text += dry_run ? "试运行，word.list未改动：将添加" + counts : "已添加" + counts;
  return text;
}

std::string other_meaning_line(long long line, const word& listed, const std::string& meaning) {
  // Each part is cut to 24 characters by shortened, so a long word or meaning stays on one
  // readable line.
  return "第" + std::to_string(line) + "行：“" + shortened(listed.english) +
         "”已在单词表中，意思是“" + shortened(listed.chinese) + "”，这里的“" + shortened(meaning) +
         "”未添加\n";
}

std::string stopped_at(long long line, AppendOutcome outcome, const std::string& dangling_word) {
  // Any outcome but kDangling or kDamaged reads as a failed write. Each message ends with the line
  // from which rows were not imported.
  const std::string rest = "，第" + std::to_string(line) + "行起未导入";
  if (outcome == AppendOutcome::kDangling) {
    // The dangling word is made printable before it is shown.
    return dangling_word_text(printable(dangling_word)) + rest;
  }
  if (outcome == AppendOutcome::kDamaged) {
    return list_damaged_text() + rest;
  }
  return "无法写入word.list文件" + rest;
}
