// The "#key:value" header lines flashcard programs write above their rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct HeaderLines {
  char delimiter = ',';
  bool separator_set = false;  // "#separator:" named one of Tab, Comma, Semicolon, Pipe
  bool html = false;           // "#html:true": fields are HTML
  bool has_columns = false;
  std::string columns;  // the value of "#columns:", as raw bytes
  // Columns named by "#tags column:N", "#deck column:N", "#notetype column:N"
  // and "#guid column:N" (N from 1): one bit each, from column 0.
  std::uint32_t left_out = 0;
};

// Reads one header line, without its '#'. Keys are matched ignoring case;
// lines that are no header this knows change nothing.
void read_header_line(std::string_view line, HeaderLines& headers);
