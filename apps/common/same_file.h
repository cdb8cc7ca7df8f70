#ifndef GLIDE_APPS_COMMON_SAME_FILE_H
#define GLIDE_APPS_COMMON_SAME_FILE_H

#include <string>

// Whether the file named `output` exists and is the same file (device and
// inode, whatever links lead to it) as the file named `input`, or, when
// `input` is empty, as the file that standard input reads.
bool is_input_file(const std::string& output, const std::string& input);

#endif
