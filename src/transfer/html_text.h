// Flashcard HTML in an imported field, told and made plain text.
#pragma once

#include <string>
#include <string_view>

// Whether a field holds HTML tags a flashcard program writes (<b>, <br>,
// <div>, </span>, ...); a lone "<" or "a<b" is not a tag.
bool looks_like_html(std::string_view text);

// Flashcard HTML as plain text: tags and comments removed, <br> and the start
// and end of blocks (div, p, li, ...) turned into line breaks (which
// fold_meaning_spaces makes "；"), character references decoded (&nbsp; &amp;
// &lt; &gt; &quot; &apos; and numeric ones), sound references
// ("[sound:x.mp3]") dropped. A reference it does not know is left as it stands.
std::string html_to_text(std::string_view html);
