#ifndef GLIDE_APPS_COMMON_LIBRARY_FAILURE_H
#define GLIDE_APPS_COMMON_LIBRARY_FAILURE_H

#include <CGAL/exceptions.h>

#include <string>

// A failed check of the geometry library on one line:
// "<library> check failed: <expression or message> (<file>:<line>)".
std::string describe_library_failure(const CGAL::Failure_exception& e);

#endif
