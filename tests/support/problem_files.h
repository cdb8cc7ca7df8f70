#ifndef GLIDE_TESTS_SUPPORT_PROBLEM_FILES_H
#define GLIDE_TESTS_SUPPORT_PROBLEM_FILES_H

// Problem texts as users write them, from a problem record, for running the
// programs on generated problems.

#include "planner/problem_input.h"

#include <initializer_list>
#include <string>
#include <vector>

// Sologlide's format: the room, the obstacles, the robot, the source and the
// target, every number an exact fraction.
std::string exact_problem_text(const Problem_input& problem);

// Duoglide's format with its room option: the same items, polygon vertices
// and obstacle points as doubles with 17 significant digits (which read back
// as the same double), the source and the target as exact fractions. False,
// with `text` untouched, when some vertex is not a double.
bool double_problem_text(const Problem_input& problem, std::string& text);

// The problem files (*.txt, the reference record left out) in the given
// folders, sorted by path; a folder that cannot be read gives none.
std::vector<std::string> problem_files_in(
    std::initializer_list<const char*> folders);

#endif
