// Duoglide's written paths: the source and target are the user's own, and
// the points between them are doubles chosen so that the path clears every
// obstacle as the text reads back. Robots parked against slanted edges at
// decimal positions are written, never refused; far-out scenes that an
// earlier build answered with a path that cleared as written are answered
// so again (kept problem files and answers); the smoothing, whatever its
// seed, never refuses what the plain run writes.

#include "apps/two_robot/path_text.h"
#include "apps/two_robot/smooth_path.h"
#include "planner/cell_interior.h"
#include "planner/configuration_space.h"
#include "planner/double_points.h"
#include "planner/nearest_double.h"
#include "planner/path_cells.h"
#include "planner/path_clearance.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "planner/written_path.h"
#include "tests/support/collision_check.h"
#include "tests/support/duoglide_reading.h"
#include "tests/support/free_space.h"
#include "tests/support/path_text_reading.h"
#include "tests/support/program_run.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <gtest/gtest.h>

#include <CGAL/Random.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string fixture(const std::string& name) {
  return std::string(GLIDE_FIXTURES) + "/" + name;
}

Problem_input duoglide_problem(const std::string& file) {
  std::ifstream in(file);
  return read_as_duoglide(in, true);
}

void plan(const Problem_input& p, Planning_steps& steps) {
  std::ostringstream messages;
  plan_steps(p.get_robot(), p.get_obstacles(), p.get_room(), p.get_source(),
             p.get_target(), messages, steps);
}

// The path of a path text as it reads back.
bool path_of_text(const std::string& text, std::vector<Point_2>& path) {
  std::vector<std::pair<double, double>> printed;
  if (!read_path_text(text, printed)) return false;
  path.clear();
  for (const auto& q : printed) path.push_back(Point_2(q.first, q.second));
  return true;
}

// A written path with its ends taken as the problem's own, exact source
// and target, which the text holds rounded.
std::vector<Point_2> with_exact_ends(std::vector<Point_2> path,
                                     const Problem_input& problem) {
  if (path.size() >= 2) {
    path.front() = problem.get_source();
    path.back() = problem.get_target();
  }
  return path;
}

std::string duoglide_program() {
  const std::string bin = programs_dir();
  return bin.empty() ? "" : bin + "/duoglide";
}

// ---- Robots parked against slanted edges ------------------------------------

// The robot of the example touches the C-obstacle's edge y = 3x at the
// source (1/10, 3/10), whose nearest doubles lie inside the C-obstacle.
TEST(WrittenPaths, RobotAgainstASlantedEdgeIsWritten) {
  const Problem_input problem = duoglide_problem(fixture("slanted_touch.txt"));
  ASSERT_EQ(problem.get_source(), Point_2(Number_type(1, 10), Number_type(3, 10)));
  Planning_steps steps;
  plan(problem, steps);
  ASSERT_GE(steps.path.size(), 2u);
  const Written_path written =
      written_path(steps.arrangement, steps.cells, steps.path);
  ASSERT_TRUE(written.clear);
  EXPECT_EQ(written.points.front(), problem.get_source());
  EXPECT_EQ(written.points.back(), problem.get_target());
  EXPECT_EQ(find_path_collision(problem, written.points), "");
  // Read back with its ends rounded, the first leg starts inside the
  // C-obstacle: the text's ends are the user's points, not clearance.
  EXPECT_NE(find_path_collision(problem, duoglide::written_points(written.points)),
            "");
}

// Triangles whose slanted sides have slopes of one to four and their
// mirror images; robots of several shapes; the source on a slanted side of
// a C-obstacle where both coordinates have one decimal place. Every
// planned path is written, and clears from the exact source, smoothed or
// not.
std::vector<Problem_input> slanted_touches() {
  const std::vector<Polygon_2> robots = {
      make_polygon({{0, 0}, {0, 1}, {-1, 1}}),
      make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
      make_polygon({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}),
      make_polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}),
      make_polygon({{0, -0.7}, {0.6, -0.2}, {0.4, 0.6}, {-0.4, 0.6}, {-0.6, -0.2}}),
  };
  std::vector<Problem_input> problems;
  for (int slope = 1; slope <= 4; ++slope)
    for (const int side : {1, -1})
      for (const Polygon_2& robot : robots) {
        const int width = 10 / slope + 2;
        std::vector<Polygon_2> obstacles = {
            side > 0 ? make_polygon({{0, 0}, {double(width), 0},
                                     {double(width), double(slope * width)}})
                     : make_polygon({{0, 0}, {0, double(slope * width)},
                                     {double(-width), 0}})};
        // Both triangles counter-clockwise.
        if (obstacles[0].is_clockwise_oriented()) obstacles[0].reverse_orientation();
        Problem_input base;
        base.set_room(rectangle(-30, -10, 30, 50));
        base.set_obstacles(obstacles);
        base.set_robot(robot);
        base.set_target(Point_2(Number_type(-255, 10), Number_type(455, 10)));
        const std::vector<Polygon_with_holes_2> c_obstacles =
            make_c_obstacles(reflect_robot(robot), obstacles);
        const Polygon_2& outline = c_obstacles[0].outer_boundary();
        for (auto e = outline.edges_begin(); e != outline.edges_end(); ++e) {
          if (e->is_vertical() || e->is_horizontal()) continue;
          for (int tenths = -299; tenths <= 300; tenths += 7) {
            const Number_type x(tenths, 10);
            if (x <= CGAL::min(e->source().x(), e->target().x()) ||
                x >= CGAL::max(e->source().x(), e->target().x()))
              continue;
            const Number_type y = e->supporting_line().y_at_x(x);
            if (Number_type(y * 10).denominator() != 1) continue;
            Problem_input p = base;
            p.set_source(Point_2(x, y));
            problems.push_back(p);
          }
        }
      }
  return problems;
}

TEST(WrittenPaths, RobotsAgainstSlantedEdgesAtDecimalsAreNeverRefused) {
  const std::vector<Problem_input> problems = slanted_touches();
  int planned = 0, off_double = 0;
  for (std::size_t k = 0; k < problems.size(); ++k) {
    const Problem_input& problem = problems[k];
    SCOPED_TRACE("source " + std::to_string(CGAL::to_double(problem.get_source().x())) +
                 " " + std::to_string(CGAL::to_double(problem.get_source().y())) +
                 ", case " + std::to_string(k));
    Planning_steps steps;
    plan(problem, steps);
    if (steps.path.size() < 2) continue;  // the source touches another side
    ++planned;
    if (duoglide::written_points({problem.get_source()})[0] != problem.get_source())
      ++off_double;
    const Written_path written =
        written_path(steps.arrangement, steps.cells, steps.path);
    ASSERT_TRUE(written.clear) << "refused near "
                               << CGAL::to_double(written.too_fine_near.x()) << " "
                               << CGAL::to_double(written.too_fine_near.y());
    EXPECT_EQ(find_path_collision(problem, written.points), "");
    for (unsigned seed = 1; seed <= 3; ++seed) {
      std::vector<Point_2> smoothed = written.points;
      CGAL::Random random(seed);
      duoglide::smooth_path(smoothed, steps.undecomposed, random);
      EXPECT_EQ(find_path_collision(problem, smoothed), "") << "seed " << seed;
    }
  }
  RecordProperty("planned", planned);
  RecordProperty("sources_no_double", off_double);
  // The family must hold sources that no double holds.
  EXPECT_GT(off_double, 0);
  EXPECT_GT(planned, 0);
}

// ---- Doubles chosen where the planned points are none ------------------------

// Far out at 1e16, where the doubles lie 2 apart: the thin triangle
// (0, 0), (8, 0), (8, 2) between the rectangle [0, 8] x [-2, 0] below it and
// [8, 16] x [0, 2] to its right holds no double inside, so the planner's
// points there are exact: its vertex mean (16/3, 2/3) and the middle (8, 1)
// of its right side. Their nearest doubles would leave the path's cells;
// the doubles chosen instead lie on the triangle's closed sides.
TEST(WrittenPaths, PointsOfAThinCellBecomeDoublesOfItsClosure) {
  const Number_type o(1e16);
  auto far = [&o](const Number_type& x, const Number_type& y) {
    return Point_2(o + x, o + y);
  };
  const std::vector<Point_2> outline = {far(0, -2), far(8, -2), far(8, 0),
                                        far(16, 0), far(16, 2), far(8, 2),
                                        far(0, 0)};
  std::vector<Segment_2> segments;
  for (std::size_t i = 0; i < outline.size(); ++i)
    segments.push_back(Segment_2(outline[i], outline[(i + 1) % outline.size()]));
  segments.push_back(Segment_2(far(0, 0), far(8, 0)));
  Arrangement_2 arr = arrangement_of_segments(segments);
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(arr, walls);
  ASSERT_EQ(walls.size(), 2u);  // the triangle's right side

  const Point_2 s = far(Number_type(1, 3), -1), t = far(15, 1);
  std::ostringstream messages;
  const std::vector<Point_2> path =
      Path_planner_algorithm::find_path(arr, s, t, messages, Free_cells());
  ASSERT_EQ(path, std::vector<Point_2>({s, far(4, 0),
                                        far(Number_type(16, 3), Number_type(2, 3)),
                                        far(8, 1), t}));
  const Written_path written = written_path(arr, Free_cells(), path);
  ASSERT_TRUE(written.clear);
  EXPECT_EQ(written.points,
            std::vector<Point_2>({s, far(4, 0), far(6, 0), far(8, 0), t}));
  EXPECT_TRUE(path_in_free_cells(arr, Free_cells(), written.points));
  for (const std::size_t i : {2u, 3u}) EXPECT_FALSE(is_double_point(path[i]));
}

// The doubles tried for a point of a thin slanted cell far out lie in the
// closed cell, though its vertex mean in doubles lies outside, and the
// double (332, 2) inside is among them.
TEST(WrittenPaths, DoublesTriedLieInTheirCellOrSide) {
  const Number_type o(1e16);
  auto far = [&o](int x, int y) { return Point_2(o + x, o + y); };
  Arrangement_2 arr = arrangement_of_segments(
      {Segment_2(far(0, 0), far(1000, 6)), Segment_2(far(1000, 6), far(0, 4)),
       Segment_2(far(0, 4), far(0, 0))});
  Face_const_handle cell;
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f)
    if (!f->is_unbounded()) cell = f;
  const Point_2 mean((3 * o + 1000) / 3, (3 * o + 10) / 3);
  EXPECT_FALSE(in_closed_cell(Path_planner_algorithm::face_centroid(*cell), cell));
  const std::vector<Point_2> tried = doubles_in_cell(cell, mean);
  ASSERT_FALSE(tried.empty());
  for (const Point_2& p : tried) {
    EXPECT_TRUE(is_double_point(p));
    EXPECT_TRUE(in_closed_cell(p, cell));
  }
  EXPECT_NE(std::find(tried.begin(), tried.end(), far(332, 2)), tried.end());

  // On the slanted side from (0, 0) to (1000, 6) the doubles on it are
  // its ends and every (x, 6x/1000) whose both coordinates are even; the
  // ones beside it lie in the cell.
  const Segment_2 side(far(0, 0), far(1000, 6));
  for (const Point_2& p : doubles_at_side(side, CGAL::midpoint(side.source(), side.target()),
                                          cell, cell)) {
    EXPECT_TRUE(is_double_point(p));
    EXPECT_TRUE(side.has_on(p) || in_closed_cell(p, cell));
  }
}

// ---- Far out, against an earlier build's answers --------------------------------

struct Previous_answer {
  std::string file;
  int exit_code = 0;
  std::string output;
};

// The answers that Duoglide gave before it checked its paths as written,
// kept beside the problem files.
std::vector<Previous_answer> previous_answers() {
  std::ifstream in(fixture("far_out/previous_answers.txt"));
  std::vector<Previous_answer> answers;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("case ", 0) != 0) continue;
    std::istringstream head(line.substr(5));
    Previous_answer answer;
    head >> answer.file >> answer.exit_code;
    while (std::getline(in, line) && line != "end") answer.output += line + "\n";
    answers.push_back(answer);
  }
  return answers;
}

// Where the earlier build wrote a path that cleared exactly as written
// between two places of one part of the free space, Duoglide writes one
// that does; every path it writes clears from the exact ends, and every
// "no path" is true. (Some of the earlier paths slid through a door
// exactly as high as the robot, touching both of its sides: such a door
// joins no room to move, and the planner, like the same scene small, has
// no path through it.)
TEST(WrittenPaths, FarOutScenesAnsweredAtLeastAsBefore) {
  const std::string duoglide = duoglide_program();
  ASSERT_FALSE(duoglide.empty()) << "GLIDE_BIN does not name the programs";
  ASSERT_TRUE(executable(duoglide));
  const std::vector<Previous_answer> answers = previous_answers();
  ASSERT_FALSE(answers.empty());
  Temporary_directory dir;
  int cleared_before = 0;
  for (const Previous_answer& answer : answers) {
    SCOPED_TRACE(answer.file);
    const std::string file = fixture("far_out/" + answer.file);
    const Problem_input problem = duoglide_problem(file);
    std::vector<Point_2> before;
    const bool cleared =
        answer.exit_code == 0 && path_of_text(answer.output, before) &&
        before.size() >= 2 && find_path_collision(problem, before).empty() &&
        link_in_free_space(problem, problem.get_source(),
                           problem.get_target()) == Free_space_link::joined;
    if (cleared) ++cleared_before;

    Started_program run({duoglide, "-R", "-I", file}, "", dir.path());
    ASSERT_TRUE(run.wait_for_exit(120));
    if (cleared) {
      EXPECT_EQ(run.exit_code(), 0) << run.err();
    }
    if (run.exit_code() == 0) {
      std::vector<Point_2> path;
      ASSERT_TRUE(path_of_text(run.out(), path)) << run.out();
      ASSERT_GE(path.size(), 2u);
      EXPECT_EQ(find_path_collision(problem, with_exact_ends(path, problem)), "");
    } else {
      EXPECT_EQ(run.exit_code(), 1);
      EXPECT_EQ(run.out(), duoglide::no_path_line(problem.get_source(),
                                                   problem.get_target()) +
                               "\n");
      EXPECT_EQ(link_name(link_in_free_space(problem, problem.get_source(),
                                             problem.get_target())),
                link_name(Free_space_link::separated));
    }
  }
  RecordProperty("cleared_before", cleared_before);
  EXPECT_GT(cleared_before, 0);
}

// The smoothing shortens the path as written, so its shortcuts clear with
// their ends as written: under any seed a path that the plain run writes
// is written smoothed, and clears.
TEST(WrittenPaths, SmoothingNeverRefusesWhatThePlainRunWrites) {
  int written = 0;
  for (const Previous_answer& answer : previous_answers()) {
    SCOPED_TRACE(answer.file);
    const Problem_input problem = duoglide_problem(fixture("far_out/" + answer.file));
    Planning_steps steps;
    plan(problem, steps);
    if (steps.path.size() < 2) continue;
    const Written_path plain =
        written_path(steps.arrangement, steps.cells, steps.path);
    if (!plain.clear) continue;
    ++written;
    for (unsigned seed = 1; seed <= 8; ++seed) {
      std::vector<Point_2> smoothed = plain.points;
      CGAL::Random random(seed);
      duoglide::smooth_path(smoothed, steps.undecomposed, random);
      EXPECT_EQ(smoothed.front(), problem.get_source());
      EXPECT_EQ(smoothed.back(), problem.get_target());
      EXPECT_EQ(find_path_collision(problem, smoothed), "") << "seed " << seed;
    }
  }
  EXPECT_GT(written, 0);
}

// Through the program, whatever second it starts in: the smoothed run
// ends as the plain one does.
TEST(WrittenPaths, SmoothedRunsEndAsPlainRunsFarOut) {
  const std::string duoglide = duoglide_program();
  ASSERT_FALSE(duoglide.empty()) << "GLIDE_BIN does not name the programs";
  Temporary_directory dir;
  const std::vector<Previous_answer> answers = previous_answers();
  for (std::size_t k = 0; k < answers.size(); k += 4) {
    SCOPED_TRACE(answers[k].file);
    const std::string file = fixture("far_out/" + answers[k].file);
    Started_program plain({duoglide, "-R", "-I", file}, "", dir.path());
    Started_program smooth({duoglide, "-R", "-S", "-I", file}, "", dir.path());
    ASSERT_TRUE(plain.wait_for_exit(120) && smooth.wait_for_exit(120));
    EXPECT_EQ(smooth.exit_code(), plain.exit_code()) << smooth.err();
    EXPECT_EQ(smooth.err(), plain.err());
  }
}

}  // namespace
