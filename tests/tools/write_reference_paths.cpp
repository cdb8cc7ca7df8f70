// Writes the record of the reference cases to the file named on the command
// line (scripts/record-reference-paths.sh runs it): the planning results
// that the reference-path test holds the planner to.
//
// Usage: write_reference_paths FILE

#include "tests/support/reference_cases.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_reference_paths FILE" << std::endl;
    return 1;
  }
  std::ofstream out(argv[1]);
  write_reference_record(out, reference_cases(GLIDE_FIXTURES, GLIDE_EXAMPLES));
  out.flush();
  if (!out) {
    std::cerr << "write_reference_paths: cannot write " << argv[1] << std::endl;
    return 1;
  }
  return 0;
}
