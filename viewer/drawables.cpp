#include "viewer/drawables.h"

#include "planner/convex_partition.h"

#include <GL/gl.h>

namespace {

Point_2 origin_of_drawing(0, 0);

// A boundary of fewer than three vertices, or one that encloses no area, has
// nothing to fill. The signed area of an outline that touches itself at a
// vertex is still the area it encloses, counted with its orientation.
bool is_partitionable(const Polygon_2& boundary) {
  return boundary.size() >= 3 && boundary.area() != 0;
}

// Appends the convex pieces of the area that `boundary` encloses, whatever
// its orientation, to `pieces`, each counter-clockwise. The boundary itself
// is not changed. A boundary that cannot be partitioned adds nothing.
void append_convex_pieces(const Polygon_2& boundary,
                          std::list<Convex_piece>& pieces) {
  if (!is_partitionable(boundary)) return;
  for (const Polygon_2& piece : convex_partition(boundary))
    pieces.push_back(Convex_piece(piece.vertices_begin(), piece.vertices_end()));
}

}  // namespace

void set_drawing_origin(const Point_2& origin) { origin_of_drawing = origin; }

const Point_2& drawing_origin() { return origin_of_drawing; }

float drawn_coordinate(const Number_type& c, const Number_type& origin) {
  // At the default origin no subtraction is needed.
  if (CGAL::is_zero(origin)) return static_cast<float>(CGAL::to_double(c));
  return static_cast<float>(CGAL::to_double(c - origin));
}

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
