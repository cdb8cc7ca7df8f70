/*
 * Defines duoglide's shared settings and derives the window title from argv[0].
 */
#include "apps/two_robot/globals.h"


namespace duoglide {

const char* window_title = nullptr;
bool has_room = false;
std::string output_file_name;

const char* title_from_argv0(const char* argv0) {
  const char* title = argv0;
  // A trailing separator yields an empty title.
  for (const char* c = argv0; *c != '\0'; ++c)
    if (*c == '/' || *c == '\\') title = c + 1;
  return title;
}

}  // namespace duoglide
