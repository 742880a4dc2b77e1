// Number entry with the classic console semantics: the number ends at the
// first byte that cannot continue it, and that byte stays for the next entry.
#include <climits>

#include "console/console.h"
#include "console/streams.h"

namespace {

void drop_rest_of_line(ByteSource& in) {
  int byte = in.get();
  while (byte >= 0 && byte != '\n') byte = in.get();
}

}  // namespace

NumberEntry read_number() {
  flush_output_for_reading();
  ByteSource& in = console_in();
  if (peek_past_blanks(in) < 0) return {NumberEntry::kEnded, 0};
  forget_unread_output();

  int byte = in.get();
  const bool negative = byte == '-';
  if (byte == '-' || byte == '+') byte = in.get();

  // Accumulate as a negative number so INT_MIN itself fits.
  long long magnitude = 0;
  bool any_digit = false;
  bool overflow = false;
  while (byte >= '0' && byte <= '9') {
    any_digit = true;
    if (!overflow) {
      magnitude = magnitude * 10 + (byte - '0');
      if (magnitude > static_cast<long long>(INT_MAX) + 1) overflow = true;
    }
    byte = in.get();
  }
  if (byte >= 0) in.unget(byte);

  if (!any_digit) return {NumberEntry::kNoNumber, 0};
  if (!negative && magnitude > INT_MAX) overflow = true;
  if (overflow) return {NumberEntry::kOutOfRange, negative ? INT_MIN : INT_MAX};
  return {NumberEntry::kNumber, static_cast<int>(negative ? -magnitude : magnitude)};
}

NumberEntry read_number_and_recover() {
  const NumberEntry entry = read_number();
  if (entry.status == NumberEntry::kNoNumber || entry.status == NumberEntry::kOutOfRange) {
    drop_rest_of_line(console_in());
  }
  return entry;
}
