// Standard output without line-break translation, for data that must be the
// same bytes on every system.
#pragma once

void set_binary_output();
