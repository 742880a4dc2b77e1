// Windows: the console window scrolls, and its pager (more) would turn the
// text into the console's code page, so the list is written plainly.
#include "transfer/pager.h"

bool show_in_pager(std::string_view) { return false; }
