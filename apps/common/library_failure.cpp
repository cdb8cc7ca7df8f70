#include "apps/common/library_failure.h"

std::string describe_library_failure(const CGAL::Failure_exception& e) {
  std::string text = e.library() + " check failed: " +
                     (e.expression().empty() ? e.message() : e.expression()) +
                     " (" + e.filename() + ":" +
                     std::to_string(e.line_number()) + ")";
  // The message may span lines; the report is one.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}
