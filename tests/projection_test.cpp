// The orthographic boxes of the two viewers, computed from a scene box.

#include "viewer/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Projection_case {
  std::string name;
  CGAL::Bbox_2 scene;
  Ortho_box expected;
};

void expect_box(const Ortho_box& got, const Ortho_box& expected) {
  EXPECT_DOUBLE_EQ(got.left, expected.left);
  EXPECT_DOUBLE_EQ(got.right, expected.right);
  EXPECT_DOUBLE_EQ(got.bottom, expected.bottom);
  EXPECT_DOUBLE_EQ(got.top, expected.top);
  EXPECT_DOUBLE_EQ(got.near_plane, expected.near_plane);
  EXPECT_DOUBLE_EQ(got.far_plane, expected.far_plane);
}

class Single_robot_view : public ::testing::TestWithParam<Projection_case> {};

TEST_P(Single_robot_view, MarginsOfATenthAndAQuarterAbove) {
  expect_box(single_robot_projection(GetParam().scene), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Single_robot_view,
    ::testing::Values(
        Projection_case{"Origin", CGAL::Bbox_2(0, 0, 10, 20),
                        Ortho_box{-1, 11, -2, 25, -1, 1}},
        Projection_case{"Offset", CGAL::Bbox_2(5, -3, 7, 1),
                        Ortho_box{4.8, 7.2, -3.4, 2, -1, 1}},
        Projection_case{"Negative", CGAL::Bbox_2(-40, -10, -20, 30),
                        Ortho_box{-42, -18, -14, 40, -1, 1}},
        // A flat side takes the other side's length about its centre.
        Projection_case{"ZeroWidth", CGAL::Bbox_2(3, 0, 3, 10),
                        Ortho_box{-3, 9, -1, 12.5, -1, 1}},
        Projection_case{"ZeroHeight", CGAL::Bbox_2(0, 2, 8, 2),
                        Ortho_box{-0.8, 8.8, -2.8, 8, -1, 1}},
        // A single point is shown in a unit box about it.
        Projection_case{"Point", CGAL::Bbox_2(4, 6, 4, 6),
                        Ortho_box{3.4, 4.6, 5.4, 6.75, -1, 1}}),
    [](const ::testing::TestParamInfo<Projection_case>& info) {
      return info.param.name;
    });

class Two_robot_view : public ::testing::TestWithParam<Projection_case> {};

TEST_P(Two_robot_view, ATenthOfTheLargerSideOnEverySide) {
  expect_box(two_robot_projection(GetParam().scene), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Two_robot_view,
    ::testing::Values(
        Projection_case{"Tall", CGAL::Bbox_2(0, 0, 10, 20),
                        Ortho_box{-2, 12, -2, 22, -20, 20}},
        Projection_case{"Wide", CGAL::Bbox_2(-5, 1, 25, 11),
                        Ortho_box{-8, 28, -2, 14, -30, 30}},
        Projection_case{"ZeroHeight", CGAL::Bbox_2(0, 5, 10, 5),
                        Ortho_box{-1, 11, 4, 6, -10, 10}},
        Projection_case{"ZeroWidth", CGAL::Bbox_2(2, 0, 2, 10),
                        Ortho_box{1, 3, -1, 11, -10, 10}},
        Projection_case{"Point", CGAL::Bbox_2(2, 3, 2, 3),
                        Ortho_box{1.4, 2.6, 2.4, 3.6, -1, 1}}),
    [](const ::testing::TestParamInfo<Projection_case>& info) {
      return info.param.name;
    });

// The right and top sides come from xmin and ymin, so they can differ from
// xmax + 0.1 dx in the last bits; the view still holds the whole box.
TEST(SingleRobotView, HoldsTheSceneStrictlyInside) {
  const CGAL::Bbox_2 scenes[] = {CGAL::Bbox_2(0.1, 0.2, 0.3, 0.7),
                                 CGAL::Bbox_2(-1e6, 3, 1e6, 3 + 1e-9),
                                 CGAL::Bbox_2(1e9, 1e9, 1e9, 1e9)};
  for (const CGAL::Bbox_2& scene : scenes) {
    const Ortho_box view = single_robot_projection(scene);
    EXPECT_LT(view.left, scene.xmin());
    EXPECT_GT(view.right, scene.xmax());
    EXPECT_LT(view.bottom, scene.ymin());
    EXPECT_GT(view.top, scene.ymax());
    EXPECT_LT(view.near_plane, view.far_plane);
  }
}

// The drawing origin: (0, 0) for a scene around the origin, so that its
// picture stays as it was; near the centre of a scene far out, on a round
// value, so that the box relative to it is exact and small.
TEST(DrawingOrigin, ZeroNearTheOriginAndNearTheCentreFarOut) {
  const CGAL::Bbox_2 near_boxes[] = {CGAL::Bbox_2(0, 0, 10, 20),
                                     CGAL::Bbox_2(-0.4, -0.4, 10.4, 10.4),
                                     CGAL::Bbox_2(5, -3, 7, 1),
                                     CGAL::Bbox_2(-40, -10, -20, 30)};
  for (const CGAL::Bbox_2& box : near_boxes) {
    const Drawing_origin o = drawing_origin_of(box);
    EXPECT_EQ(o.x, 0) << box;
    EXPECT_EQ(o.y, 0) << box;
    const CGAL::Bbox_2 same = relative_to(box, o);
    EXPECT_EQ(same, box);
  }
  const double far = 1e16;
  const CGAL::Bbox_2 far_box(far - 50, far - 140, far + 10, far);
  const Drawing_origin o = drawing_origin_of(far_box);
  // Within four sides (140) of the centre.
  EXPECT_LE(std::abs(o.x - (far - 20)), 4 * 140);
  EXPECT_LE(std::abs(o.y - (far - 70)), 4 * 140);
  const CGAL::Bbox_2 moved = relative_to(far_box, o);
  EXPECT_EQ(moved.xmax() - moved.xmin(), 60);
  EXPECT_EQ(moved.ymax() - moved.ymin(), 140);
  EXPECT_LE(std::abs(moved.xmin()), 5 * 140);
  EXPECT_LE(std::abs(moved.ymax()), 5 * 140);
}

}  // namespace
