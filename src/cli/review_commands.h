// `quillbee review` and `quillbee stats` from the command line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Each takes the arguments after its command name and returns the exit status.
int review_command(const std::vector<std::string>& args);
int stats_command(const std::vector<std::string>& args);
// `quillbee mistakes`, `quillbee today`, `quillbee known` and `quillbee plan`
// (cli/learner_commands.cc).
int mistakes_command(const std::vector<std::string>& args);
int today_command(const std::vector<std::string>& args);
int known_command(const std::vector<std::string>& args);
int plan_command(const std::vector<std::string>& args);

// The IPA of an English word (UTF-8) from the dictionary; an empty function
// when there is no dictionary, and the commands go on without it.
std::function<std::string(std::string_view)> dictionary_phonetics();

// The usage error for a QUILLBEE_NOW that is no time; returns 2.
int bad_now_error();
