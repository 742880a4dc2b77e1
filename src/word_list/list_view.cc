// The list view: every entry with its number, in load-and-add order.
#include "console/console.h"
#include "word_list/word_list.h"
#include "word_store/word_table.h"

int lis() {
  say("序号");
  say("   ");
  say("中文    ");
  say("英文");
  line_end();
  for (int slot = 1; slot <= k; ++slot) {
    say_number(slot);
    say("   ");
    say(wlist[slot].chinese);
    say("   ");
    say(wlist[slot].english);
    line_end();
  }
  say("输入任意值返回");
  line_end();
  read_number_and_recover();
  clear_screen();
  return 0;
}
