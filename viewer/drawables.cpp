#include "viewer/drawables.h"

#include <GL/gl.h>
#include <CGAL/partition_2.h>

#include <iterator>

namespace {

bool is_partitionable(const Polygon_2& boundary) {
  // Polygon_2::is_simple accepts fewer than three vertices, so the size and
  // the area are tested as well; the orientation test and the partition
  // require a simple polygon that encloses some area.
  return boundary.size() >= 3 && boundary.is_simple() &&
         boundary.area() != 0;
}

// Appends the convex pieces of `boundary`, taken counter-clockwise whatever
// its own orientation, to `pieces`. The boundary itself is not changed. A
// boundary that cannot be partitioned adds nothing. Greene's partition (a
// sweep into y-monotone pieces, each split greedily) takes O(n log n) time;
// the triangulation-based approximate partition grows with the square of
// the outline's size, minutes for the free region of a room of 20,000
// vertices.
void append_convex_pieces(const Polygon_2& boundary,
                          std::list<Convex_piece>& pieces) {
  if (!is_partitionable(boundary)) return;
  Polygon_2 working = boundary;
  if (!working.is_counterclockwise_oriented()) working.reverse_orientation();
  CGAL::greene_approx_convex_partition_2(working.vertices_begin(),
                                         working.vertices_end(),
                                         std::back_inserter(pieces));
}

}  // namespace

bool is_drawable_region(const Polygon_with_holes_2& region) {
  if (!is_partitionable(region.outer_boundary())) return false;
  for (auto hole = region.holes_begin(); hole != region.holes_end(); ++hole)
    if (!is_partitionable(*hole)) return false;
  return true;
}

Region_drawable::Region_drawable(const Polygon_with_holes_2& region,
                                 float outer_r, float outer_g, float outer_b,
                                 float inner_r, float inner_g, float inner_b)
    : outer_r(outer_r),
      outer_g(outer_g),
      outer_b(outer_b),
      inner_r(inner_r),
      inner_g(inner_g),
      inner_b(inner_b) {
  append_convex_pieces(region.outer_boundary(), outer_pieces);
  for (auto hole = region.holes_begin(); hole != region.holes_end(); ++hole)
    append_convex_pieces(*hole, inner_pieces);
}

void Region_drawable::draw() const {
  for (const Convex_piece& piece : outer_pieces)
    draw_points(piece.vertices_begin(), piece.vertices_end(), GL_POLYGON,
                outer_r, outer_g, outer_b);
  for (const Convex_piece& piece : inner_pieces)
    draw_points(piece.vertices_begin(), piece.vertices_end(), GL_POLYGON,
                inner_r, inner_g, inner_b);
}

Polyline_drawable::Polyline_drawable() : r(0), g(0), b(0) {}

Polyline_drawable::Polyline_drawable(const std::vector<Point_2>& points,
                                     float r, float g, float b)
    : points(points), r(r), g(g), b(b) {}

void Polyline_drawable::draw() const {
  draw_points(points.begin(), points.end(), GL_LINE_STRIP, r, g, b);
}
