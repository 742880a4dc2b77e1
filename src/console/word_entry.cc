// Word entry: one whitespace-delimited word from the console.
#include "console/console.h"
#include "console/streams.h"

WordStatus read_word(std::string& holder) {
  flush_output_for_reading();
  const WordStatus status = read_word_from(console_in(), holder);
  if (status != WordStatus::kEnded) forget_unread_output();
  return status;
}
