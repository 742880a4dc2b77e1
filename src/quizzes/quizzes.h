// The two drills, menu choices 1 and 2. Each returns 0: back to the menu.
#pragma once

// English shown, the learner grades their own Chinese answer.
int etc();
// Chinese shown, the typed English word is graded by exact comparison.
int cte();
