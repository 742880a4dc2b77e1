// `quillbee export`: word.list as UTF-8 TSV or CSV on standard output, in the
// shape `quillbee import` reads back into the same list.
#include <string>
#include <string_view>

#include "text/encoding.h"
#include "text/phrase_text.h"
#include "text/printable.h"
#include "transfer/transfer.h"
#include "word_store/list_messages.h"
#include "word_store/word_list_loader.h"
#include "word_store/word_table.h"

namespace {

// A field in double quotes when it holds something that would otherwise end
// it early, or when it starts with '#' and would be taken for a header line.
void add_field(std::string& out, std::string_view field, std::string_view special) {
  if (field.find_first_of(special) == std::string_view::npos &&
      (field.empty() || field.front() != '#')) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

Outcome export_words(Disk& disk, ExportFormat format,
                     const std::function<void(std::string_view)>& write,
                     const std::function<std::string(std::string_view)>& phonetics) {
  Outcome outcome;
  WordTable loaded;
  const ListLoad load = load_word_list(disk, loaded);
  if (!load.state.ok()) {
    return outcome.fail(Outcome::End::kFailed, describe_list_problem(load));
  }
  const bool csv = format == ExportFormat::kCsv;
  // RFC 4180 ends CSV lines with CR LF; words never hold a line break, but
  // any other quote-worthy byte is quoted all the same.
  const std::string_view line_end = csv ? "\r\n" : "\n";
  const char delimiter = csv ? ',' : '\t';
  const std::string_view special = csv ? ",\"\r\n" : "\t\"\r\n";
  std::string out;
  if (csv) {
    out += "English,Chinese";
  } else {
    out += "#separator:tab\n#columns:English\tChinese";
  }
  if (phonetics) {
    out += delimiter;
    out += "Phonetics";
  }
  out += line_end;
  int unconverted = 0;
  // Only the last word can lack its meaning (the list ends in it); a row
  // without one would not import.
  const TableView table = loaded.view();
  const int count = table.count;
  const bool dangling = count > 0 && table[count].chinese.empty();
  const int exported = dangling ? count - 1 : count;
  for (int slot = 1; slot <= exported; ++slot) {
    const std::optional<std::string> english = list_text_to_utf8(table[slot].english);
    const std::optional<std::string> meaning = list_text_to_utf8(table[slot].chinese);
    if (!english || !meaning) {
      ++unconverted;
      continue;
    }
    // A phrase is written as it is typed; import joins its words again.
    add_field(out, phrase_shown(*english), special);
    out += delimiter;
    add_field(out, *meaning, special);
    if (phonetics) {
      out += delimiter;
      add_field(out, phonetics(*english), special);
    }
    out += line_end;
    if (out.size() >= (1 << 16)) {
      write(out);
      out.clear();
    }
  }
  write(out);
  if (dangling)
    outcome.err += "单词“" + printable(table[count].english) + "”没有中文意思，未导出\n";
  if (unconverted > 0) {
    outcome.fail(Outcome::End::kFailed,
                 "有" + std::to_string(unconverted) + "个单词的文字编码无效，未导出");
  }
  if (load.not_loaded > 0) {
    outcome.fail(Outcome::End::kFailed,
                 list_full_text() + "，其余" + std::to_string(load.not_loaded) + "个单词未导出");
  }
  return outcome;
}
