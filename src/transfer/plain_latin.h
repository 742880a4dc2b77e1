// Latin letters in outside text made the letters a learner types.
#pragma once

#include <string>
#include <string_view>

// Latin letters as a learner types them: ligatures a PDF copies ("ﬁ", "ﬂ",
// "ﬀ", "ﬃ", "ﬄ", "ﬅ", "ﬆ") as their letters, full-width letters (as a Chinese
// input method gives them) and the typographic apostrophe as plain ASCII.
std::string plain_latin(std::string_view text);
