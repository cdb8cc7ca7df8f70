#ifndef GLIDE_TESTS_SUPPORT_REFERENCE_CASES_H
#define GLIDE_TESTS_SUPPORT_REFERENCE_CASES_H

// The reference cases: generated problems of every robot and room shape and
// every problem file of the tests and the examples, each in every format it
// can be read in, and the record of what planning each one gives. The
// reference-path test compares these records with tests/fixtures/
// reference_paths.txt; the record writer (scripts/record-reference-paths.sh)
// writes that file anew.

#include "bench/problem_generator.h"

#include <iosfwd>
#include <string>
#include <vector>

enum class Text_format { exact, doubles_with_room, doubles_without_room };

struct Reference_case {
  std::string name;
  // A generated problem, or a problem file read in `format`.
  bool generated = false;
  Generator_options options;
  bool drop_room = false;
  std::string file;
  Text_format format = Text_format::exact;
};


// Every case, the generated ones first, then those of the problem files in
// `fixtures` and `examples` (the record itself left out), sorted by path.
std::vector<Reference_case> reference_cases(const std::string& fixtures,
                                            const std::string& examples);

// Everything a run gives that must not change, as text: the messages, the
// digests of the undecomposed and the decomposed arrangement, the path and
// the smoothed path (points as exact rationals), headed by "case <name>".
std::string case_record(const Reference_case& c);

// The whole record file: two comment lines, then every case's record.
void write_reference_record(std::ostream& out,
                            const std::vector<Reference_case>& cases);

#endif
