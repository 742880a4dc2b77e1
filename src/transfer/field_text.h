// Making an imported field's UTF-8 text fit word.list, where whitespace
// separates words: the one rule for spaces and line breaks inside a meaning,
// flashcard HTML turned into plain text, and the characters no word may hold.
#pragma once

#include <string>
#include <string_view>

// Whether text is word, ASCII letters in any case (word in lower case), as
// names in headers, tags and part-of-speech marks are matched.
bool equals_ignoring_case(std::string_view text, std::string_view word);

// Drops spaces of any kind (ASCII, no-break, ideographic and the like) from
// both ends.
std::string_view trim_spaces(std::string_view text);

// A meaning as word.list can hold it, reading the same to a learner:
// - spaces and line breaks at either end go;
// - a run of spaces between two ASCII letters or digits ("make up") becomes
//   one ideographic space U+3000, which word.list keeps inside a word;
// - any other run of spaces goes ("v. 放弃, 抛弃" gives "v.放弃,抛弃");
// - a run holding a line break becomes "；", unless punctuation that already
//   separates (，,；;。.、：:！!？?) stands on either side of it, when it goes.
// Tabs count as spaces; other control characters are left for
// holds_control_character to refuse.
std::string fold_meaning_spaces(std::string_view text);

// The UTF-8 text without the invisible format characters web pages leave
// behind: soft hyphens, zero-width spaces, word joiners, byte order marks and
// direction marks, embeddings, overrides and isolates. A learner could not
// type them, and an override turns round what the terminal shows. The
// zero-width joiner stays: it is part of emoji.
std::string without_invisible(std::string_view text);

// Whether the text holds a control character no word may hold: C0 other than
// tab, line feed and carriage return (which are whitespace), DEL, or C1. Such a
// character sent to a terminal can move the cursor, clear the screen or
// change the title.
bool holds_control_character(std::string_view text);

// Latin letters as a learner types them: ligatures a PDF copies ("ﬁ", "ﬂ",
// "ﬀ", "ﬃ", "ﬄ", "ﬅ", "ﬆ") as their letters, full-width letters (as a Chinese
// input method gives them) and the typographic apostrophe as plain ASCII.
std::string plain_latin(std::string_view text);

// Whether a field holds HTML tags a flashcard program writes (<b>, <br>,
// <div>, </span>, ...); a lone "<" or "a<b" is not a tag.
bool looks_like_html(std::string_view text);

// Flashcard HTML as plain text: tags and comments removed, <br> and the start
// and end of blocks (div, p, li, ...) turned into line breaks (which
// fold_meaning_spaces makes "；"), character references decoded (&nbsp; &amp;
// &lt; &gt; &quot; &apos; and numeric ones), sound references
// ("[sound:x.mp3]") dropped. A reference it does not know is left as it stands.
std::string html_to_text(std::string_view html);
