@echo off
rem Quillbee, dictation: hear the word, type it. Double-clicked, it runs in the folder it is in
rem (word.list beside it) and waits for a key before the window closes.
rem ASCII only: cmd reads this file in the console's code page, whichever it is;
rem %~dp0 holds the folder's name whatever its characters.
cd /d "%~dp0"
quillbee.exe review --direction listen
pause
