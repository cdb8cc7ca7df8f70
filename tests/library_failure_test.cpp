// A failed check of the geometry library, reported on one line.

#include "apps/common/library_failure.h"
#include "planner/types.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryFailure, DegenerateSegmentIsReportedOnOneLine) {
  // The segment type refuses a segment whose ends coincide.
  try {
    Arr_segment_2 segment(Point_2(1, 2), Point_2(1, 2));
    FAIL() << "no failed check";
  } catch (const CGAL::Failure_exception& e) {
    const std::string line = describe_library_failure(e);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.rfind("CGAL check failed: ", 0), 0u) << line;
    EXPECT_NE(line.find(".h:"), std::string::npos) << line;
  }
}

}  // namespace
