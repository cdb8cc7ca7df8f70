#ifndef GLIDE_TESTS_SUPPORT_PATH_TEXT_READING_H
#define GLIDE_TESTS_SUPPORT_PATH_TEXT_READING_H

// Reads back the path text that Duoglide writes.

#include <string>
#include <utility>
#include <vector>

// The points of a path text ("n x y\nx y\n..."), each coordinate the double
// it reads as; false when the text is not a path text (a count, that many
// points, nothing after them).
bool read_path_text(const std::string& text,
                    std::vector<std::pair<double, double>>& points);

#endif
