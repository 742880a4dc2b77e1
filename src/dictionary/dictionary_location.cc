// Finding and opening the dictionary file.
#include "dictionary/dictionary_location.h"

#include <cstdlib>

#include "dictionary/executable_folder.h"
#include "text/printable.h"

std::vector<std::string> dictionary_candidates(const char* variable,
                                               const std::string& executable_folder) {
  // A set variable replaces both default places; an empty one counts as unset.
  if (variable != nullptr && *variable != '\0') return {variable};
  return {executable_folder + kDictionaryFileName,
          executable_folder + "../share/quillbee/" + kDictionaryFileName};
}

// The status stays kMissing until a candidate exists. The first candidate that gives any other
// status ends the search, so a damaged file beside the executable is reported even when a good one
// is in share.
std::unique_ptr<Dictionary> open_dictionary(Disk& disk, FileStatus* status, std::string* path) {
  const std::vector<std::string> candidates =
      dictionary_candidates(std::getenv("QUILLBEE_DICTIONARY"), executable_folder());
  *path = candidates.front();
  *status = {FileStatus::Kind::kMissing};
  for (const std::string& candidate : candidates) {
    std::unique_ptr<Dictionary> dictionary = Dictionary::open(disk, candidate, status);
    if (status->is(FileStatus::Kind::kMissing)) continue;
    *path = candidate;
    return dictionary;
  }
  return nullptr;
}

std::string dictionary_problem(const FileStatus& status, const std::string& path) {
  // Every status other than kMissing is reported as damaged, an unreadable file included.
  if (status.is(FileStatus::Kind::kMissing)) return "找不到词典文件" + printable(path) + "\n";
  return "词典文件" + printable(path) + "已损坏，请重新安装Quillbee\n";
}
