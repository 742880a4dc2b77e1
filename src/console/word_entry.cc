// Word entry: one whitespace-delimited word from the console.
#include "console/console.h"
#include "console/streams.h"
#include "console/token_reader.h"

bool read_word(std::string& holder) {
  flush_output();
  return read_token(console_in(), holder);
}
