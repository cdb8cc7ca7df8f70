// Region and polyline drawables: the convex pieces a region is split into,
// and the GL calls that drawing sends, recorded instead of painted.

#include "tests/support/gl_recorder.h"
#include "tests/support/region_pieces.h"
#include "tests/support/shapes.h"
#include "viewer/drawables.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// The values of the two primitive modes in OpenGL's headers.
const unsigned polygon_mode = 9;     // GL_POLYGON
// Both constants are compared with the recorded primitive modes and are also passed to draw_points
// as modes.
const unsigned line_strip_mode = 3;  // GL_LINE_STRIP

// An L of six counter-clockwise vertices, with its one reflex vertex at (1,1). It cannot be drawn
// as a single convex polygon.
Polygon_2 l_shape_ccw() {
  return make_polygon({Point_2(0, 0), Point_2(4, 0), Point_2(4, 1),
                     Point_2(1, 1), Point_2(1, 3), Point_2(0, 3)});
}

// Exactly one colour call, and it must arrive before any vertex. Exact float equality is used
// because the colour is expected exactly as passed in.
void expect_colour(const Gl_primitive& p, float r, float g, float b) {
  ASSERT_EQ(p.colours.size(), 1u);
  EXPECT_TRUE(p.colour_before_vertices);
  EXPECT_EQ(p.colours[0].r, r);
  EXPECT_EQ(p.colours[0].g, g);
  EXPECT_EQ(p.colours[0].b, b);
}

// The vertices a primitive sent, compared with a piece's vertices.
void expect_vertices(const Gl_primitive& p, const Convex_piece& piece) {
  // The vertices are compared in the piece's own order. Each coordinate goes through double to
  // float, as the drawing is expected to convert it. Sending the same vertices from a different
  // starting vertex would fail.
  ASSERT_EQ(p.vertices.size(), piece.size());
  auto v = piece.vertices_begin();
  for (const Gl_primitive::Vertex& sent : p.vertices) {
    EXPECT_EQ(sent.x, static_cast<float>(CGAL::to_double(v->x())));
    EXPECT_EQ(sent.y, static_cast<float>(CGAL::to_double(v->y())));
    ++v;
  }
}

// --- Pieces -------------------------------------------------------------

struct Outline_case {
  std::string name;
  Polygon_2 outline;
};

class Region_outline : public ::testing::TestWithParam<Outline_case> {};

// An empty string from coverage_fault means the pieces cover the outline with nothing to report.
TEST_P(Region_outline, PiecesCoverTheOutlineAndLeaveItUnchanged) {
  const Polygon_2 outline = GetParam().outline;
  const Polygon_with_holes_2 region(outline);
  // The first three numbers are the outline's colour and the last three the holes' colour, as the
  // drawing test below checks.
  const Region_drawable d(region, 0, 0, 1, 1, 1, 0);
  EXPECT_EQ(coverage_fault(d.outer_pieces, outline), "");
  EXPECT_TRUE(d.inner_pieces.empty());
  EXPECT_EQ(region.outer_boundary(), outline);  // order kept, no vertex moved
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, Region_outline,
    ::testing::Values(
        Outline_case{"ConvexTriangle",
                     make_polygon({Point_2(0, 0), Point_2(3, 0), Point_2(0, 2)})},
        Outline_case{"NonConvexCounterClockwise", l_shape_ccw()},
        Outline_case{"NonConvexClockwise", reversed(l_shape_ccw())},
        Outline_case{"ClockwiseRectangle",
                     reversed(rectangle(Number_type(1, 2), 0, 9, 9))},
        Outline_case{"CollinearVertexOnAnEdge",
                     make_polygon({Point_2(0, 0), Point_2(1, 0), Point_2(2, 0),
                                 Point_2(2, 2), Point_2(0, 2)})},
        Outline_case{"Comb",
                     make_polygon({Point_2(0, 0), Point_2(5, 0), Point_2(5, 3),
                                 Point_2(4, 3), Point_2(4, 1), Point_2(3, 1),
                                 Point_2(3, 3), Point_2(2, 3), Point_2(2, 1),
                                 Point_2(1, 1), Point_2(1, 3), Point_2(0, 3)})}),
    [](const ::testing::TestParamInfo<Outline_case>& info) {
      return info.param.name;
    });

// Reversing the outline must not change the covered area. The clockwise result is checked against
// the counter-clockwise outline.
TEST(RegionDrawable, ClockwiseAndCounterClockwiseOutlinesCoverTheSameArea) {
  const Region_drawable ccw(Polygon_with_holes_2(l_shape_ccw()), 1, 1, 0, 1, 1,
                            0);
  const Region_drawable cw(Polygon_with_holes_2(reversed(l_shape_ccw())), 1, 1,
                           0, 1, 1, 0);
  EXPECT_EQ(total_area(ccw.outer_pieces), total_area(cw.outer_pieces));
  EXPECT_EQ(coverage_fault(cw.outer_pieces, l_shape_ccw()), "");
}

TEST(RegionDrawable, HolesArePartitionedHoleAfterHoleOverTheWholeOutline) {
  Polygon_with_holes_2 region(rectangle(0, 0, 10, 4));
  // The first hole clockwise, as the library stores holes; the second
  // counter-clockwise and non-convex.
  const Polygon_2 first_hole = reversed(rectangle(1, 1, 3, 3));
  // Non-convex at (8,2), so this hole needs more than one piece.
  const Polygon_2 second_hole =
      make_polygon({Point_2(5, 1), Point_2(9, 1), Point_2(9, 3), Point_2(8, 3),
                  Point_2(8, 2), Point_2(5, 2)});
  region.add_hole(first_hole);
  region.add_hole(second_hole);
  // Kept to show that building the drawable leaves the region's holes exactly as they were stored.
  const Polygon_with_holes_2 copy = region;

  const Region_drawable d(region, 0, 1, 0, 1, 1, 0);

  // The outer pieces fill the outline, holes included.
  EXPECT_EQ(coverage_fault(d.outer_pieces, region.outer_boundary()), "");
  // The hole pieces: those of the first hole, then those of the second.
  std::list<Convex_piece> of_first, of_second;
  // Once a piece of the second hole has been seen, this stays true. Any later piece of the first
  // hole then fails the check below.
  bool in_second = false;
  for (const Convex_piece& piece : d.inner_pieces) {
    auto v = piece.vertices_begin();
    // A piece is convex, so the centroid of its first three vertices lies inside it. This tells
    // which hole the piece belongs to.
    const Point_2 inside = CGAL::centroid(*v, *std::next(v), *std::next(v, 2));
    const bool second = second_hole.bounded_side(inside) == CGAL::ON_BOUNDED_SIDE;
    if (second) in_second = true;
    EXPECT_EQ(second, in_second) << "a piece of the first hole follows the second";
    (second ? of_second : of_first).push_back(piece);
  }
  // Each hole's pieces must cover that hole alone, whatever the orientation it was added with.
  EXPECT_EQ(coverage_fault(of_first, first_hole), "");
  EXPECT_EQ(coverage_fault(of_second, second_hole), "");
  EXPECT_TRUE(region == copy);  // the holes keep their orientation
}

// --- Which regions can be drawn -----------------------------------------

struct Drawability_case {
  std::string name;
  Polygon_2 outline;
  std::vector<Polygon_2> holes;
  bool drawable;
};

class Drawability : public ::testing::TestWithParam<Drawability_case> {};

// The expected answers cover outlines with fewer than three vertices, collinear ones, a bowtie and
// a degenerate hole.
TEST_P(Drawability, OnlyPartitionableRegionsAreDrawable) {
  const Drawability_case& c = GetParam();
  const Polygon_with_holes_2 region(c.outline, c.holes.begin(), c.holes.end());
  EXPECT_EQ(is_drawable_region(region), c.drawable);
  if (!c.drawable) {
    // Built all the same, the drawable leaves out what it cannot split
    // instead of failing inside the library.
    const Region_drawable d(region, 1, 0, 0, 1, 1, 0);
    // The outer red value passed in is kept, so the object was built as usual.
    EXPECT_EQ(d.outer_r, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, Drawability,
    ::testing::Values(
        Drawability_case{"Square", rectangle(0, 0, 1, 1), {}, true},
        Drawability_case{"ClockwiseSquare", reversed(rectangle(0, 0, 1, 1)), {}, true},
        Drawability_case{"SquareWithHole", rectangle(0, 0, 4, 4),
                         {reversed(rectangle(1, 1, 2, 2))}, true},
        Drawability_case{"Empty", Polygon_2(), {}, false},
        Drawability_case{"OneVertex", make_polygon({Point_2(1, 1)}), {}, false},
        Drawability_case{"TwoVertices", make_polygon({Point_2(0, 0), Point_2(1, 0)}),
                         {}, false},
        Drawability_case{"Collinear",
                         make_polygon({Point_2(0, 0), Point_2(1, 0), Point_2(2, 0)}),
                         {}, false},
        // A repeated vertex still encloses a triangle, which is drawn.
        Drawability_case{"RepeatedVertex",
                         make_polygon({Point_2(0, 0), Point_2(1, 0), Point_2(1, 0),
                                     Point_2(0, 1)}),
                         {}, true},
        // Two squares joined at a corner, as a hole of a union can be.
        Drawability_case{"TouchingItselfAtAVertex",
                         make_polygon({Point_2(0, 0), Point_2(1, 0), Point_2(1, 1),
                                     Point_2(2, 1), Point_2(2, 2), Point_2(1, 2),
                                     Point_2(1, 1), Point_2(0, 1)}),
                         {}, true},
        Drawability_case{"Bowtie",
                         make_polygon({Point_2(0, 0), Point_2(1, 1), Point_2(1, 0),
                                     Point_2(0, 1)}),
                         {}, false},
        Drawability_case{"DegenerateHole", rectangle(0, 0, 4, 4),
                         {make_polygon({Point_2(1, 1), Point_2(2, 2), Point_2(3, 3)})},
                         false}),
    [](const ::testing::TestParamInfo<Drawability_case>& info) {
      return info.param.name;
    });

// --- Drawing ------------------------------------------------------------

TEST(RegionDrawing, OuterPiecesThenHolePiecesEachInItsColour) {
  // Fractional hole vertices exercise rational coordinates. The hole is reversed to clockwise.
  Polygon_with_holes_2 region(l_shape_ccw());
  region.add_hole(reversed(make_polygon(
      {Point_2(Number_type(1, 4), Number_type(1, 4)), Point_2(3, Number_type(1, 4)),
       Point_2(Number_type(1, 4), 2)})));
  const Region_drawable d(region, 0, 1, 0, 1, 1, 0);
  ASSERT_FALSE(d.inner_pieces.empty());

  // The recorder captures the GL calls that draw() sends while this test runs.
  Gl_recorder gl;
  d.draw();
  const std::vector<Gl_primitive>& sent = gl.primitives();
  // Zero misuse means the recorder flagged nothing wrong in the call sequence, such as a vertex
  // sent outside a begin/end pair.
  EXPECT_EQ(gl.misuse(), 0);
  // One primitive per piece: all the outer pieces first, then all the hole pieces, each a polygon
  // in its own colour.
  ASSERT_EQ(sent.size(), d.outer_pieces.size() + d.inner_pieces.size());
  std::size_t i = 0;
  for (const Convex_piece& piece : d.outer_pieces) {
    EXPECT_EQ(sent[i].mode, polygon_mode);
    expect_colour(sent[i], 0, 1, 0);
    expect_vertices(sent[i], piece);
    ++i;
  }
  for (const Convex_piece& piece : d.inner_pieces) {
    EXPECT_EQ(sent[i].mode, polygon_mode);
    expect_colour(sent[i], 1, 1, 0);
    expect_vertices(sent[i], piece);
    ++i;
  }
}

TEST(RegionDrawing, EveryRedrawSendsTheSameCalls) {
  const Region_drawable d(Polygon_with_holes_2(reversed(l_shape_ccw())), 1, 1,
                          0, 1, 1, 0);
  Gl_recorder gl;
  d.draw();
  // A copy, not a reference, because clear() and the second draw change the recorder's list.
  const std::vector<Gl_primitive> first = gl.primitives();
  gl.clear();
  d.draw();
  const std::vector<Gl_primitive>& second = gl.primitives();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i].vertices.size(), second[i].vertices.size());
    for (std::size_t k = 0; k < first[i].vertices.size(); ++k) {
      EXPECT_EQ(first[i].vertices[k].x, second[i].vertices[k].x);
      EXPECT_EQ(first[i].vertices[k].y, second[i].vertices[k].y);
    }
  }
}

// The copy goes into the list while the original still exists. The original is then destroyed when
// the block closes, and the copy alone must still send the same primitives in the original's
// colour.
TEST(RegionDrawing, ACopyDrawsLikeTheOriginalAfterTheOriginalIsGone) {
  std::vector<Gl_primitive> from_original;
  std::list<Region_drawable> items;
  {
    Region_drawable original(Polygon_with_holes_2(l_shape_ccw()), 0, 0, 1, 1,
                             1, 0);
    Gl_recorder gl;
    original.draw();
    from_original = gl.primitives();
    items.push_back(original);
  }
  Gl_recorder gl;
  items.front().draw();
  const std::vector<Gl_primitive>& from_copy = gl.primitives();
  ASSERT_EQ(from_copy.size(), from_original.size());
  for (std::size_t i = 0; i < from_copy.size(); ++i) {
    EXPECT_EQ(from_copy[i].vertices.size(), from_original[i].vertices.size());
    expect_colour(from_copy[i], 0, 0, 1);
  }
}

TEST(RegionDrawing, ACoordinateWithoutAFloatValueGoesAsTheNearestFloat) {
  // One third has no exact float value. The expected x is the float nearest to the double 1/3.
  const Number_type third(1, 3);
  const Region_drawable d(
      Polygon_with_holes_2(make_polygon({Point_2(0, 0), Point_2(1, 0), Point_2(third, 1)})),
      1, 0, 0, 1, 1, 0);
  Gl_recorder gl;
  d.draw();
  ASSERT_EQ(gl.primitives().size(), 1u);
  bool seen = false;
  for (const Gl_primitive::Vertex& v : gl.primitives()[0].vertices)
    if (v.y == 1) {
      EXPECT_EQ(v.x, static_cast<float>(1.0 / 3.0));
      seen = true;
    }
  EXPECT_TRUE(seen);
}

// Far from the origin the vertices go relative to the drawing origin,
// computed exactly before the rounding to float, so that a scene at 1e16
// keeps its shape; the origin back at (0, 0) sends the plain coordinates.
TEST(RegionDrawing, VerticesGoRelativeToTheDrawingOrigin) {
  // At this size neither double nor float can hold a step of 1, so the coordinates must be reduced
  // exactly before rounding.
  const Number_type far(10000000000000000.0);
  const Number_type third(1, 3);
  const std::vector<Point_2> points = {Point_2(far, far),
                                       Point_2(far + 1, far + third),
                                       Point_2(far - 3, far + 2)};
  const Polyline_drawable line(points, 1, 0, 0);
  // The origin is shared state that later draws read. It is put back to (0,0) below, so the second
  // draw uses plain coordinates.
  set_drawing_origin(Point_2(far, far));
  Gl_recorder gl;
  line.draw();
  set_drawing_origin(Point_2(0, 0));
  line.draw();
  ASSERT_EQ(gl.primitives().size(), 2u);
  const std::vector<Gl_primitive::Vertex>& moved = gl.primitives()[0].vertices;
  ASSERT_EQ(moved.size(), 3u);
  // Relative to the origin, (far+1, far+1/3) becomes (1, 1/3) exactly, and only that small
  // difference is rounded to float.
  EXPECT_EQ(moved[0].x, 0.0f);
  EXPECT_EQ(moved[0].y, 0.0f);
  EXPECT_EQ(moved[1].x, 1.0f);
  EXPECT_EQ(moved[1].y, static_cast<float>(1.0 / 3.0));
  EXPECT_EQ(moved[2].x, -3.0f);
  EXPECT_EQ(moved[2].y, 2.0f);
  const std::vector<Gl_primitive::Vertex>& plain = gl.primitives()[1].vertices;
  ASSERT_EQ(plain.size(), 3u);
  // Without the origin, the large value is rounded directly. The expected value goes through the
  // same double-to-float rounding.
  EXPECT_EQ(plain[1].x, static_cast<float>(1e16 + 1));
}

struct Polyline_case {
  std::string name;
  std::vector<Point_2> points;
};

class Polyline_drawing : public ::testing::TestWithParam<Polyline_case> {};

// One strip with one vertex per point. A path whose last point equals its first still sends every
// point, with no vertex added to close it.
TEST_P(Polyline_drawing, OneOpenLineStripThroughThePointsInOrder) {
  const std::vector<Point_2>& points = GetParam().points;
  // The three numbers are the red, green and blue of the line.
  const Polyline_drawable line(points, 0, 0.5f, 1);
  Gl_recorder gl;
  line.draw();
  EXPECT_EQ(gl.misuse(), 0);
  // Even with no points, one primitive is still sent: a begin/end pair with only its colour.
  ASSERT_EQ(gl.primitives().size(), 1u);
  const Gl_primitive& p = gl.primitives()[0];
  EXPECT_EQ(p.mode, line_strip_mode);
  expect_colour(p, 0, 0.5f, 1);
  ASSERT_EQ(p.vertices.size(), points.size());  // no closing vertex
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(p.vertices[i].x, static_cast<float>(CGAL::to_double(points[i].x())));
    EXPECT_EQ(p.vertices[i].y, static_cast<float>(CGAL::to_double(points[i].y())));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Polylines, Polyline_drawing,
    ::testing::Values(
        Polyline_case{"NoPoint", {}},
        Polyline_case{"OnePoint", {Point_2(1, 2)}},
        Polyline_case{"TwoPoints", {Point_2(1, 2), Point_2(3, -4)}},
        Polyline_case{"FourPoints",
                      {Point_2(0, 0), Point_2(1, 0), Point_2(1, 1), Point_2(0, 0)}}),
    [](const ::testing::TestParamInfo<Polyline_case>& info) {
      return info.param.name;
    });

// Assignment must replace both the points and the colour. The earlier three-point green-blue line
// leaves nothing behind.
TEST(PolylineDrawable, DefaultIsEmptyAndBlackAndAssignmentReplacesAll) {
  Polyline_drawable line;
  EXPECT_TRUE(line.points.empty());
  EXPECT_EQ(line.r, 0);
  EXPECT_EQ(line.g, 0);
  EXPECT_EQ(line.b, 0);

  line = Polyline_drawable({Point_2(1, 1), Point_2(2, 2), Point_2(3, 1)}, 0,
                           0.5f, 1);
  line = Polyline_drawable({Point_2(5, 5)}, 1, 0, 0);
  Gl_recorder gl;
  line.draw();
  ASSERT_EQ(gl.primitives().size(), 1u);
  EXPECT_EQ(gl.primitives()[0].vertices.size(), 1u);
  expect_colour(gl.primitives()[0], 1, 0, 0);
}

// An empty range still sends a begin/end pair with its colour and no vertices.
TEST(DrawPoints, SetsTheColourOnceRightAfterBegin) {
  const std::vector<Point_2> points = {Point_2(0, 0), Point_2(1, 1)};
  Gl_recorder gl;
  draw_points(points.begin(), points.end(), polygon_mode, 0.25f, 0.5f, 0.75f);
  draw_points(points.begin(), points.begin(), line_strip_mode, 1, 1, 1);
  EXPECT_EQ(gl.misuse(), 0);
  ASSERT_EQ(gl.primitives().size(), 2u);
  EXPECT_EQ(gl.primitives()[0].mode, polygon_mode);
  expect_colour(gl.primitives()[0], 0.25f, 0.5f, 0.75f);
  EXPECT_EQ(gl.primitives()[0].vertices.size(), 2u);
  EXPECT_EQ(gl.primitives()[1].mode, line_strip_mode);
  expect_colour(gl.primitives()[1], 1, 1, 1);
  EXPECT_TRUE(gl.primitives()[1].vertices.empty());
}

}  // namespace
