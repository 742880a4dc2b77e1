// The exit statuses of the commands, in one place.
#include "cli/outcome_status.h"

#include <cstdio>

#include "console/console.h"

int status_of(const Outcome& outcome) {
  // What the command said on its screen goes out before its errors.
  flush_output();
  if (!outcome.err.empty()) print_err(outcome.err);
  switch (outcome.end) {
    case Outcome::End::kDone:
      return 0;
    case Outcome::End::kFailed:
      return 1;
    case Outcome::End::kBadInput:
      return 2;
  }
  return 1;
}

int status_of(const ImportResult& result) {
  if (result.report) print_out(import_summary(*result.report));
  return status_of(result.outcome);
}

bool finish_output() {
  flush_output();
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  print_err("无法输出结果（标准输出写入失败）\n");
  return false;
}
