// How a command's work ended, as the command line hears it back: only the
// command line turns it into an exit status and puts its lines on standard
// error.
#pragma once

#include <string>

struct Outcome {
  enum class End {
    kDone,
    kFailed,    // the word list or an output could not be used, or rows were refused
    kBadInput,  // the file named on the command line could not be read
  };
  End end = End::kDone;
  // Whole lines for standard error, warnings included, in the order they
  // arose; empty when there is nothing to say.
  std::string err;

  // Adds a line (given without its line break) and ends the work as failed.
  Outcome& fail(End how, const std::string& line) {
    end = how;
    err += line;
    err += '\n';
    return *this;
  }
};
