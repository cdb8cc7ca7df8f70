// The scene builder shared by both viewers, Sologlide's build_scene over a
// planning result, and the order in which one frame is painted.

#include "planner/problem_info.h"
#include "planner/problem_input.h"
#include "tests/support/gl_recorder.h"
#include "tests/support/region_pieces.h"
#include "tests/support/shapes.h"
#include "viewer/path_viewer.h"
#include "viewer/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Compares components with exact float equality, so an expected colour matches only a drawable
// whose three components are exactly those values.
struct Colour {
  float r, g, b;
  bool operator==(const Colour& o) const {
    return r == o.r && g == o.g && b == o.b;
  }
};
// Lets gtest print both colours when an EXPECT_EQ on colours fails.
std::ostream& operator<<(std::ostream& out, const Colour& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The colours the scenes below expect: yellow for free regions and for every inner colour, green
// for C-obstacles, blue for obstacles and red for the placed robot.
const Colour blue{0, 0, 1}, red{1, 0, 0}, green{0, 1, 0}, yellow{1, 1, 0};

// Reads the three outer fields as one Colour, so a colour can be checked in a single comparison.
Colour outer_colour(const Region_drawable& d) {
  return {d.outer_r, d.outer_g, d.outer_b};
}
Colour inner_colour(const Region_drawable& d) {
  return {d.inner_r, d.inner_g, d.inner_b};
}

// Each region of the scene is told apart by its area; the list holds, per
// item, its outer colour and the area its outer pieces cover.
struct Item {
  Colour colour;
  Number_type area;
};

// Builds one Item per drawable, in list order; total_area sums the outer pieces exactly, so an
// area compares equal to the integers in the expected lists.
std::vector<Item> items_of(const std::list<Region_drawable>& scene) {
  std::vector<Item> items;
  for (const Region_drawable& d : scene)
    items.push_back({outer_colour(d), total_area(d.outer_pieces)});
  return items;
}

// The ASSERT on the sizes ends the test before got[i] or expected[i] could be read out of range.
// Every drawable's inner colour must also be yellow, whatever the expected list says.
void expect_items(const std::list<Region_drawable>& scene,
                  const std::vector<Item>& expected) {
  const std::vector<Item> got = items_of(scene);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].colour, expected[i].colour) << "item " << i;
    EXPECT_EQ(got[i].area, expected[i].area) << "item " << i;
  }
  for (const Region_drawable& d : scene) EXPECT_EQ(inner_colour(d), yellow);
}

// Compares each bound with exact double equality, so a bound that is rounded outward by one step
// fails.
void expect_bbox(const CGAL::Bbox_2& got, double xmin, double ymin,
                 double xmax, double ymax) {
  EXPECT_EQ(got.xmin(), xmin);
  EXPECT_EQ(got.ymin(), ymin);
  EXPECT_EQ(got.xmax(), xmax);
  EXPECT_EQ(got.ymax(), ymax);
}

// Two obstacles, two C-obstacles and two free regions of distinct areas, and
// a unit-square robot placed at (20, 20).
struct Scene_parts {
  std::vector<Polygon_2> obstacles = {rectangle(0, 0, 1, 1),    // area 1
                                      rectangle(2, 0, 4, 1)};   // area 2
  // Its reference point is the origin, so at source (20, 20) it covers [19,20] x [19,21].
  Polygon_2 robot = rectangle(-1, -1, 0, 1);                     // area 2
  // Placed far from the other parts, so the robot's own corner (20, 21) shows in a box that leaves
  // out the free regions.
  Point_2 source = Point_2(20, 20);
  std::vector<Polygon_with_holes_2> c_obstacles = {
      Polygon_with_holes_2(rectangle(-1, -1, 2, 2)),   // area 9
      Polygon_with_holes_2(rectangle(1, -1, 5, 2))};   // area 12
  // Free regions run clockwise, as the holes of a union do.
  std::vector<Polygon_2> free_regions = {
      reversed(rectangle(-10, -10, 30, 30)),  // area 1600
      reversed(rectangle(40, 0, 45, 5))};     // area 25
};

// --- add_scene ----------------------------------------------------------

TEST(AddScene, FreeRegionsAndCObstaclesReversedThenObstaclesThenRobot) {
  const Scene_parts s;
  std::list<Region_drawable> scene;
  add_scene(s.obstacles, s.robot, s.source, s.c_obstacles, s.free_regions,
            true, scene);
  expect_items(scene, {{yellow, 25}, {yellow, 1600}, {green, 12}, {green, 9},
                       {blue, 1}, {blue, 2}, {red, 2}});
}

// With empty obstacle, C-obstacle and free-region lists, the only drawable is the robot translated
// by the source.
TEST(AddScene, TheRobotIsPlacedWithItsReferencePointOnTheSource) {
  const Scene_parts s;
  std::list<Region_drawable> scene;
  add_scene({}, s.robot, s.source, {}, {}, true, scene);
  ASSERT_EQ(scene.size(), 1u);
  EXPECT_EQ(coverage_fault(scene.back().outer_pieces, rectangle(19, 19, 20, 21)),
            "");
}

// The hole fills the inner pieces, and the box spans only the outer boundary [0,6]^2. The robot at
// (1, 1) covers [1,2]^2 and stays inside that box.
TEST(AddScene, ACObstacleHoleIsPaintedYellowAndAddsNothingToTheBox) {
  Polygon_with_holes_2 ring(rectangle(0, 0, 6, 6));
  ring.add_hole(reversed(rectangle(2, 2, 4, 4)));
  std::list<Region_drawable> scene;
  const CGAL::Bbox_2 box =
      add_scene({}, rectangle(0, 0, 1, 1), Point_2(1, 1), {ring}, {}, true, scene);
  ASSERT_EQ(scene.size(), 2u);
  const Region_drawable& c = scene.front();
  EXPECT_EQ(outer_colour(c), green);
  EXPECT_EQ(inner_colour(c), yellow);
  EXPECT_EQ(coverage_fault(c.outer_pieces, ring.outer_boundary()), "");
  EXPECT_EQ(coverage_fault(c.inner_pieces, rectangle(2, 2, 4, 4)), "");
  expect_bbox(box, 0, 0, 6, 6);
}

struct Box_case {
  std::string name;
  bool free_regions_in_box;
  double xmin, ymin, xmax, ymax;
};

class Scene_box : public ::testing::TestWithParam<Box_case> {};

TEST_P(Scene_box, ObstaclesRobotCObstacleOutlinesAndOptionallyFreeRegions) {
  const Scene_parts s;
  const Box_case& c = GetParam();
  std::list<Region_drawable> scene;
  const CGAL::Bbox_2 box =
      add_scene(s.obstacles, s.robot, s.source, s.c_obstacles, s.free_regions,
                c.free_regions_in_box, scene);
  expect_bbox(box, c.xmin, c.ymin, c.xmax, c.ymax);
  EXPECT_EQ(scene.size(), 7u);  // the free regions are painted either way
}

// With free regions the box spans their union, [-10,45] x [-10,30]. Without them it is C-obstacle
// [-1,5] x [-1,2] joined with robot [19,20] x [19,21], giving [-1,20] x [-1,21].
INSTANTIATE_TEST_SUITE_P(
    Boxes, Scene_box,
    ::testing::Values(Box_case{"WithFreeRegions", true, -10, -10, 45, 30},
                      Box_case{"WithoutFreeRegions", false, -1, -1, 20, 21}),
    [](const ::testing::TestParamInfo<Box_case>& info) {
      return info.param.name;
    });

// One third is not a double, so the box has to round its bound outward rather than to nearest.
TEST(AddScene, TheBoxEnclosesExactCoordinatesInTheNearestDoubles) {
  const Number_type third(1, 3);
  std::list<Region_drawable> scene;
  const CGAL::Bbox_2 box = add_scene(
      {}, make_polygon({Point_2(0, 0), Point_2(third, 0), Point_2(0, third)}),
      Point_2(0, 0), {}, {}, true, scene);
  EXPECT_EQ(box.xmin(), 0);
  // The nearest double at or above one third, and the nearest below it for
  // the lower bound of the other coordinate.
  EXPECT_GE(Number_type(box.xmax()), third);
  // The next double toward zero already lies below one third, so xmax is the smallest double at or
  // above it.
  EXPECT_LT(Number_type(std::nextafter(box.xmax(), 0.0)), third);
  EXPECT_EQ(box.ymin(), 0);
  EXPECT_GE(Number_type(box.ymax()), third);
}

// The first drawable must stay first with its area 7, so add_scene appends to the list and does
// not clear it.
TEST(AddScene, AppendsToTheItemsItIsGiven) {
  const Scene_parts s;
  std::list<Region_drawable> scene;
  // The outer colour is white; the inner colour must be yellow to pass the inner-colour check in
  // expect_items.
  scene.push_back(Region_drawable(Polygon_with_holes_2(rectangle(0, 0, 7, 1)),
                                  1, 1, 1, 1, 1, 0));
  add_scene(s.obstacles, s.robot, s.source, {}, {}, true, scene);
  expect_items(scene, {{Colour{1, 1, 1}, 7}, {blue, 1}, {blue, 2}, {red, 2}});
}

// flat is collinear, bowtie crosses itself and bad_hole has a collinear hole. Had they counted,
// the box would reach -50 and 60. The expected box, [-1,45] x [-1,21], comes from the C-obstacle,
// the free region [40,45] x [0,5] and the robot alone.
TEST(AddScene, RegionsThatCannotBePartitionedAreLeftOutOfSceneAndBox) {
  const Scene_parts s;
  const Polygon_2 flat = make_polygon({Point_2(100, 0), Point_2(101, 0), Point_2(102, 0)});
  const Polygon_2 bowtie = make_polygon(
      {Point_2(-50, -50), Point_2(-49, -49), Point_2(-49, -50), Point_2(-50, -49)});
  Polygon_with_holes_2 bad_hole(rectangle(0, 0, 60, 60));
  bad_hole.add_hole(make_polygon({Point_2(1, 1), Point_2(2, 2), Point_2(3, 3)}));

  std::list<Region_drawable> scene;
  const CGAL::Bbox_2 box = add_scene(
      {s.obstacles[0], flat}, s.robot, s.source,
      {s.c_obstacles[0], bad_hole}, {bowtie, s.free_regions[1]}, true, scene);
  expect_items(scene, {{yellow, 25}, {green, 9}, {blue, 1}, {red, 2}});
  expect_bbox(box, -1, -1, 45, 21);
}

// With an empty robot and no regions nothing is drawn, and the box is all zeros.
TEST(AddScene, AnEmptySceneGivesTheZeroBox) {
  std::list<Region_drawable> scene;
  const CGAL::Bbox_2 box =
      add_scene({}, Polygon_2(), Point_2(3, 4), {}, {}, true, scene);
  EXPECT_TRUE(scene.empty());
  expect_bbox(box, 0, 0, 0, 0);
}

// --- Sologlide's scene over a planning result -----------------------------

struct Planned {
  Problem_input input;
  // input is declared before info, so it is constructed before info is given its address.
  Problem_info info{&input};
};

// A room, a target and a path far outside the scene: none of them may
// widen the box.
void plan(Planned& p, const Scene_parts& s) {
  // The room, the target (500, -700) and the path corner (-900, 900) all lie outside [-10,45] x
  // [-10,30]; the box checks below show they do not widen it.
  p.input.set_room(rectangle(-1000, -1000, 1000, 1000));
  p.input.set_obstacles(s.obstacles);
  p.input.set_robot(s.robot);
  p.input.set_source(s.source);
  p.input.set_target(Point_2(500, -700));
  p.info.set_c_obstacles(s.c_obstacles);
  p.info.set_free_regions(s.free_regions);
  p.info.set_reflected_robot(rectangle(0, -1, 1, 1));
  p.info.set_path({s.source, Point_2(-900, 900), Point_2(500, -700)});
}

TEST(BuildScene, ReplacesTheSceneAndBoxesFreeRegionsButNotRoomTargetOrPath) {
  Planned first;
  plan(first, Scene_parts());
  Path_viewer viewer(first.info);
  expect_bbox(Path_viewer::build_scene(), -10, -10, 45, 30);
  expect_items(scene_items, {{yellow, 25}, {yellow, 1600}, {green, 12},
                             {green, 9}, {blue, 1}, {blue, 2}, {red, 2}});

  // A second result: the scene and its box are those of the new one alone.
  Scene_parts small;
  small.obstacles = {rectangle(0, 0, 3, 1)};
  small.c_obstacles = {};
  small.free_regions = {};
  Planned second;
  plan(second, small);
  Path_viewer other(second.info);
  // The obstacle [0,3] x [0,1] and the robot [19,20] x [19,21] give this box, and no item is left
  // over from the first result.
  expect_bbox(Path_viewer::build_scene(), 0, 0, 20, 21);
  expect_items(scene_items, {{blue, 3}, {red, 2}});
}

TEST(PaintFrame, SceneThenPathThenTheRedSourceToTargetSegment) {
  Planned p;
  plan(p, Scene_parts());
  Path_viewer viewer(p.info);
  Path_viewer::build_scene();
  // Each outer and inner piece is sent as one primitive; the frame adds exactly two more, the path
  // and the segment.
  std::size_t scene_primitives = 0;
  for (const Region_drawable& d : scene_items)
    scene_primitives += d.outer_pieces.size() + d.inner_pieces.size();

  Gl_recorder gl;
  paint_frame();
  EXPECT_EQ(gl.misuse(), 0);
  const std::vector<Gl_primitive>& sent = gl.primitives();
  ASSERT_EQ(sent.size(), scene_primitives + 2);

  // The regions first, in list order: the first free region's colour leads,
  // the robot's red closes.
  EXPECT_EQ(sent.front().colours.at(0).g, 1);
  EXPECT_EQ(sent[scene_primitives - 1].colours.at(0).r, 1);
  EXPECT_EQ(sent[scene_primitives - 1].colours.at(0).g, 0);

  const Gl_primitive& path = sent[scene_primitives];
  // Mode 3 is GL_LINE_STRIP. The path is drawn in (0, 0.5, 1), and its middle vertex is the path
  // corner (-900, 900).
  EXPECT_EQ(path.mode, 3u);
  EXPECT_EQ(path.colours.at(0).r, 0);
  EXPECT_EQ(path.colours.at(0).g, 0.5f);
  // The expected order: free regions last to first (25 then 1600), C-obstacles last to first (12
  // then 9), obstacles in their given order, and the robot last.
  EXPECT_EQ(path.colours.at(0).b, 1);
  ASSERT_EQ(path.vertices.size(), 3u);
  EXPECT_EQ(path.vertices[1].x, -900);
  EXPECT_EQ(path.vertices[1].y, 900);

  const Gl_primitive& segment = sent[scene_primitives + 1];
  // A second line strip in pure red runs straight from the source (20, 20) to the target (500,
  // -700).
  EXPECT_EQ(segment.mode, 3u);
  EXPECT_EQ(segment.colours.at(0).r, 1);
  EXPECT_EQ(segment.colours.at(0).g, 0);
  EXPECT_EQ(segment.colours.at(0).b, 0);
  ASSERT_EQ(segment.vertices.size(), 2u);
  EXPECT_EQ(segment.vertices[0].x, 20);
  EXPECT_EQ(segment.vertices[0].y, 20);
  EXPECT_EQ(segment.vertices[1].x, 500);
  EXPECT_EQ(segment.vertices[1].y, -700);
}

// An empty path still sends a primitive with no vertices, so the segment stays last and keeps its
// two vertices.
TEST(PaintFrame, AnEmptyPathPaintsNothingButTheSegmentIsStillDrawn) {
  Planned p;
  plan(p, Scene_parts());
  p.info.set_path({});
  Path_viewer viewer(p.info);
  Path_viewer::build_scene();

  Gl_recorder gl;
  paint_frame();
  const std::vector<Gl_primitive>& sent = gl.primitives();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_TRUE(sent[sent.size() - 2].vertices.empty());
  EXPECT_EQ(sent.back().vertices.size(), 2u);
}

}  // namespace
