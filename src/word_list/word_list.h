// Looking after the word list, menu choices 3 and 4. Each returns 0: back to
// the menu.
#pragma once

// Shows every entry with its number.
int lis();
// Appends new entries to word.list and to the table as they are typed.
int add();
