// What review says of a typed answer that was nearly right.
#pragma once

#include <string>

#include "review/typed_grading.h"

// "第3个字母应是“a”" and the like, in the list's encoding with control
// characters as '?'; empty for a grade that was no near miss.
std::string near_miss_text(const TypedGrade& grade);
