// word.settings, beside word.list: what review was last told about pacing
// (desired retention, new words a day, due words a session), kept so that
// later reviews, and stats, go on with it. Plain text, one "name=value" a
// line; lines starting with '#' are comments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "word_store/disk.h"

inline constexpr const char* kSettingsName = "word.settings";

// Each is unset until review is given it; the defaults stand in until then.
struct ReviewSettings {
  std::optional<double> retention;   // "retention", see parse_retention_value
  std::optional<int> new_limit;      // "new", new words a learner's day
  std::optional<int> max_due;        // "max", due words a session
  std::optional<std::string> voice;  // "voice", the accent words are spoken in: en-gb or en-us
  std::optional<int> rate;           // "rate", words spoken a minute
};

inline constexpr double kDefaultRetention = 0.9;
inline constexpr int kDefaultNewLimit = 20;
inline constexpr int kDefaultMaxDue = 200;
inline constexpr const char* kDefaultVoice = "en-us";
// A little slower than espeak-ng's usual 175 words a minute, for dictation.
inline constexpr int kDefaultRate = 150;

struct ParsedSettings {
  ReviewSettings settings;
  std::vector<int> bad_lines;  // 1-based numbers of lines that were not understood
};

// Blank lines, comments and whitespace around names and values are allowed;
// a line with an unknown name or a value out of range is passed over (and
// numbered), a name given twice takes the later value.
ParsedSettings parse_settings(std::string_view text);
// text (word.settings as it is, empty when there is none) with the settings
// given in it: the last line naming each is changed when its value differs,
// a setting no line names is added at the end, and every other line, comments
// and all, stays as the learner wrote it. A new file opens with a comment
// saying what it is.
std::string updated_settings_text(std::string_view text, const ReviewSettings& given);
// later's settings over base's.
ReviewSettings merged_settings(const ReviewSettings& base, const ReviewSettings& later);

struct LoadedSettings {
  // kOk, kMissing, kUnreadable or kTooLarge.
  FileStatus status = {FileStatus::Kind::kMissing};
  ParsedSettings parsed;
};

// Far more than the three settings and a few comments take; a longer file is
// no settings file and is refused, never read in part.
inline constexpr long long kMaxSettingsBytes = 1 << 16;

// word.settings as it is now; none when it is missing.
LoadedSettings read_settings_file(Disk& disk);
// Puts the settings given in word.settings as updated_settings_text does,
// under word.list's lock and from the file as it is then, so that copies of
// the program given different settings at once keep them all; a reader never
// sees half a file. False, with why in *reason, when they could not be kept.
bool update_settings_file(Disk& disk, const ReviewSettings& given, std::string* reason);
