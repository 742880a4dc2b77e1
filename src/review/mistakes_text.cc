// The mistakes notebook as the learner reads it, and as JSON for other
// programs.
#include "review/mistakes_text.h"

#include "review/english_shown.h"
#include "review/json_text.h"
#include "text/phrase_text.h"

void show_mistakes_text(Screen& screen, const Deck& deck, const TableView& table,
                        const std::vector<Mistake>& mistakes, int days) {
  // With no mistakes, one line says nothing was missed in those days and nothing more is shown.
  if (mistakes.empty()) {
    screen.say("近");
    screen.say_number(days);
    screen.say("天没有答错的单词");
    screen.line_end();
    return;
  }
  screen.say("错题本（近");
  screen.say_number(days);
  screen.say("天，最近错的在前）：");
  screen.say_number(static_cast<int>(mistakes.size()));
  screen.say("个单词");
  screen.line_end();
  for (const Mistake& mistake : mistakes) {
    // The word is shown from the table through the deck word's slot, in the list's encoding, while
    // typed text is UTF-8 and goes through utf8_shown.
    const ::word& entry = table[deck.words()[mistake.word].slot];
    screen.say("  ");
    screen.say(word_shown(entry));
    screen.say("  错");
    screen.say_number(mistake.misses);
    screen.say("次");
    if (!mistake.typed.empty()) {
      screen.say("，上次写成 ");
      screen.say(utf8_shown(mistake.typed));
    }
    // confused is -1 when the last miss matched no other deck word; otherwise it is a deck index.
    if (mistake.confused >= 0) {
      const ::word& other = table[deck.words()[static_cast<std::size_t>(mistake.confused)].slot];
      screen.say("，与 ");
      screen.say(word_shown(other));
      screen.say(" 混淆");
    }
    screen.line_end();
  }
}

std::string mistakes_json(const Deck& deck, const std::vector<Mistake>& mistakes, int days) {
  std::string out = "{\"days\":" + std::to_string(days) + ",\"mistakes\":[";
  for (const Mistake& mistake : mistakes) {
    // A comma goes before every object but the first, found by the output still ending in '['.
    // With days = 14 and no mistakes, the result is {"days":14,"mistakes":[]} and a line break.
    if (out.back() != '[') out += ',';
    const DeckWord& word = deck.words()[mistake.word];
    out += "{\"english\":" + json_string(phrase_shown(word.english));
    out += ",\"chinese\":" + json_string(word.chinese);
    out += ",\"misses\":" + std::to_string(mistake.misses);
    // last is written as UTC time text, not the learner's local clock.
    out += ",\"last\":" + json_string(format_utc_time(mistake.last));
    // An empty typed and a confused of -1 both become JSON null rather than "" or -1.
    out += ",\"typed\":" + (mistake.typed.empty() ? "null" : json_string(mistake.typed));
    out += ",\"confused\":";
    if (mistake.confused >= 0) {
      const DeckWord& other = deck.words()[static_cast<std::size_t>(mistake.confused)];
      out += "{\"english\":" + json_string(phrase_shown(other.english));
      out += ",\"chinese\":" + json_string(other.chinese) + "}";
    } else {
      out += "null";
    }
    out += "}";
  }
  return out + "]}\n";
}
