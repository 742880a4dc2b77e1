// The program's run from greeting to exit, and one pass of the main menu.
#pragma once

// Start-up checks, then the menu loop until the user leaves.
void run_program();

// One menu pass: 1 means leave the program, anything else show the menu again.
int cho();
