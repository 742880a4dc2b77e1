// Windows only: how well a SAPI voice speaks English, from its "Language"
// attribute.
#pragma once

// The attribute holds hexadecimal language ids separated by ';' (such as
// "409;9"): 2 when it names American English, 1 for other English, else 0.
int english_score(const wchar_t* languages);
