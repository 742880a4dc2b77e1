// How the process meets writes that fail.
#pragma once

// A write past the file-size limit, or to a closed pipe, fails with an error
// the program handles, instead of ending it with a signal: a word list being
// created is then removed rather than left empty, and the program still ends
// with status 0.
void keep_running_when_writes_fail();
