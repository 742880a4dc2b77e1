// Fuzzes the whole dialogue in process: a starting word list and what the
// user types, run in a scratch folder.
//
// Input layout: the word list, a line "----", then the typed input. Without
// that line there is no word list and everything is typed input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "flow/flow.h"
#include "word_store/word_table.h"

namespace {

constexpr std::string_view kSeparator = "\n----\n";

std::FILE* null_output() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static char folder[] = "/tmp/quillbee-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const size_t split = all.find(kSeparator);
  std::string typed(split == std::string_view::npos ? all : all.substr(split + kSeparator.size()));
  std::remove("word.list");
  if (split != std::string_view::npos) {
    std::FILE* list = std::fopen("word.list", "wb");
    if (list == nullptr) std::abort();
    std::fwrite(all.data(), 1, split, list);
    std::fclose(list);
  }

  const size_t typed_size = typed.size();
  typed.push_back('\0');
  std::FILE* in = fmemopen(typed.data(), typed_size, "r");
  if (in == nullptr) std::abort();
  clear_table();
  use_console_streams(in, null_output());
  run_program();
  use_console_streams(nullptr, nullptr);
  std::fclose(in);
  return 0;
}
