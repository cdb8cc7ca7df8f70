#ifndef GLIDE_TESTS_SUPPORT_DUOGLIDE_READING_H
#define GLIDE_TESTS_SUPPORT_DUOGLIDE_READING_H

// A problem read as Duoglide reads it (vertices as doubles, source and
// target exact), the room only when `room` is set, as with its room option.

#include "planner/problem_input.h"

#include <iosfwd>

Problem_input read_as_duoglide(std::istream& in, bool room);

#endif
