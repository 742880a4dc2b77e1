// Turning what a command's work came to into words and an exit status.
#pragma once

#include "console/outcome.h"
#include "transfer/transfer.h"

// Sends out what the command said on its screen, puts the outcome's lines on
// standard error and returns its exit status:
// 0 done, 1 failed, 2 for input that could not be read.
int status_of(const Outcome& outcome);
// Prints the import's summary, when it got that far, on standard output, then
// as status_of.
int status_of(const ImportResult& result);

// Sends out what the command printed. False, after a line on standard error,
// when standard output did not take it all (a full disk, a closed pipe): a
// command whose output was lost has not done its job.
bool finish_output();
