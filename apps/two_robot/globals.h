#ifndef GLIDE_APPS_TWO_ROBOT_GLOBALS_H
#define GLIDE_APPS_TWO_ROBOT_GLOBALS_H

// Duoglide's settings from the command line, read by the reader and the
// window.

#include <string>

namespace duoglide {

// The window's title: points into argv[0], just after its last path
// separator.
extern const char* window_title;
// Set from the room option before reading: the text then starts with the
// room polygon.
extern bool has_room;
// The output-file option's value; empty means standard output.
extern std::string output_file_name;

// The part of `argv0` after its last '/' or '\\' (the whole of it when it
// holds neither); points into `argv0`.
const char* title_from_argv0(const char* argv0);

}  // namespace duoglide

#endif
