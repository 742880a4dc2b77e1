// Where the dictionary file is: named by QUILLBEE_DICTIONARY, else beside the
// executable (a build tree, the Windows zip) or in ../share/quillbee from it
// (the .deb's /usr/bin and /usr/share/quillbee, `cmake --install`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "word_store/disk.h"

inline constexpr const char* kDictionaryFileName = "quillbee-dictionary.txt";

// The paths to try in order: the variable's alone when it is set and not empty.
std::vector<std::string> dictionary_candidates(const char* variable,
                                               const std::string& executable_folder);

// Opens the first candidate that exists, with the path tried in *path (the
// first candidate when none exists).
std::unique_ptr<Dictionary> open_dictionary(Disk& disk, FileStatus* status, std::string* path);

// The one line that says why the dictionary cannot be used: missing, or any
// other failure, damaged.
std::string dictionary_problem(const FileStatus& status, const std::string& path);
