#ifndef GLIDE_BENCH_RESULT_RECORD_H
#define GLIDE_BENCH_RESULT_RECORD_H

// Planning results recorded as text, so that a later run can be compared
// with them line by line. A record file holds records one after another,
// each headed by a line that starts with a fixed prefix.

#include "planner/kernel.h"

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// `name`, the number of points, then each point as exact rationals, one
// per line.
void write_points(std::ostream& out, const char* name,
                  const std::vector<Point_2>& points);

// The records of a file by their header lines without `prefix`; each
// record's text includes its header line. Text before the first header is
// skipped.
std::map<std::string, std::string> read_records(std::istream& in,
                                                const std::string& prefix);

// "" when the two texts are equal, else the first line where they differ:
// `line N: recorded "...", now "..."`.
std::string first_difference(const std::string& recorded,
                             const std::string& now);

#endif
