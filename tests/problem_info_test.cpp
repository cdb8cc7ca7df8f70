// The planning result record: construction, copying getters, independence
// of copies and the no-path form.

#include "planner/problem_info.h"

#include <gtest/gtest.h>

namespace {

// A counter-clockwise right triangle with legs of 1, used as the content of every polygon field
// these tests set.
Polygon_2 triangle() {
  Polygon_2 p;
  p.push_back(Point_2(0, 0));
  p.push_back(Point_2(1, 0));
  p.push_back(Point_2(0, 1));
  return p;
}

}  // namespace

// A null input gives the no-path form: the record keeps the null pointer and every list it holds
// starts empty.
TEST(ProblemInfo, NoPathRecordIsEmpty) {
  Problem_info info(nullptr);
  EXPECT_EQ(info.get_input(), nullptr);
  EXPECT_TRUE(info.get_path().empty());
  EXPECT_TRUE(info.get_free_regions().empty());
  EXPECT_TRUE(info.get_c_obstacles().empty());
}

TEST(ProblemInfo, GettersReturnCopies) {
  Problem_input input;
  Problem_info info(&input);
  EXPECT_EQ(info.get_input(), &input);
  EXPECT_TRUE(info.get_path().empty());

  info.set_path({Point_2(0, 0), Point_2(1, 1)});
  info.set_free_regions({triangle()});
  info.set_c_obstacles({Polygon_with_holes_2(triangle())});

  // Local vectors taken from the getters are changed here; the checks below expect the record
  // still to hold 2 points, 1 region and 1 obstacle.
  std::vector<Point_2> path = info.get_path();
  path.push_back(Point_2(5, 5));
  std::vector<Polygon_2> regions = info.get_free_regions();
  regions.clear();
  std::vector<Polygon_with_holes_2> obstacles = info.get_c_obstacles();
  obstacles.clear();

  EXPECT_EQ(info.get_path().size(), 2u);
  EXPECT_EQ(info.get_free_regions().size(), 1u);
  EXPECT_EQ(info.get_c_obstacles().size(), 1u);
}

TEST(ProblemInfo, CopiesAreIndependentAndShareTheProblem) {
  Problem_input input;
  Problem_info a(&input);
  a.set_path({Point_2(0, 0), Point_2(1, 1)});
  a.set_reflected_robot(triangle());
  // b is copy-constructed from a and then changed; a must keep its 2-point path and empty regions,
  // while both records still point at the same input.
  Problem_info b(a);
  b.set_path({Point_2(2, 2)});
  b.set_free_regions({triangle()});
  EXPECT_EQ(a.get_path().size(), 2u);
  EXPECT_TRUE(a.get_free_regions().empty());
  EXPECT_EQ(b.get_path().size(), 1u);
  EXPECT_EQ(a.get_input(), b.get_input());
}

// The record goes out of scope at the end of the inner block, and the test expects the problem it
// pointed to still to hold the triangle as its robot.
TEST(ProblemInfo, DestroyingLeavesTheProblemIntact) {
  Problem_input input;
  input.set_robot(triangle());
  {
    Problem_info info(&input);
    info.set_path({Point_2(1, 1)});
  }
  EXPECT_EQ(input.get_robot(), triangle());
}
