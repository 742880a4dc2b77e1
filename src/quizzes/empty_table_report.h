// What a quiz says when there is nothing to ask.
#pragma once

// Clears the screen and leaves a two-line report above the menu.
void report_empty_table();
