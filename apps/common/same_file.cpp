/*
 * Matches files by stat's device and inode numbers.
 */
#include "apps/common/same_file.h"

#include <sys/stat.h>
#include <unistd.h>

bool is_input_file(const std::string& output, const std::string& input) {
  struct stat out_stat;
  // An output with no name, or one that does not exist yet, cannot be the input.
  if (output.empty() || ::stat(output.c_str(), &out_stat) != 0) return false;
  struct stat in_stat;
  const int got = input.empty() ? ::fstat(STDIN_FILENO, &in_stat)
                                : ::stat(input.c_str(), &in_stat);
  return got == 0 && in_stat.st_dev == out_stat.st_dev &&
         in_stat.st_ino == out_stat.st_ino;
}
