#ifndef GLIDE_VIEWER_DRAWABLES_H
#define GLIDE_VIEWER_DRAWABLES_H

#include "planner/kernel.h"
#include "viewer/gl_calls.h"

#include <CGAL/Partition_traits_2.h>

#include <list>
#include <vector>

typedef CGAL::Partition_traits_2<Kernel>::Polygon_2 Convex_piece;

// The world point that the drawables send as the GL origin; (0, 0) unless a
// viewer moves it near its scene, so that a scene far from the origin keeps
// its detail in single-precision vertices. The viewers' projections are
// taken relative to it (see drawing_origin_of in projection.h).
void set_drawing_origin(const Point_2& origin);
const Point_2& drawing_origin();

// A coordinate as sent to GL: its exact distance from the origin's
// coordinate, converted to double, then rounded to float.
float drawn_coordinate(const Number_type& c, const Number_type& origin);

// One primitive: begin with `mode`, the colour once, then every point as a
// float vertex relative to the drawing origin, then end.
template <class Iterator>
void draw_points(Iterator first, Iterator last, unsigned mode, float r,
                 float g, float b) {
  const Gl_calls& gl = gl_calls();
  const Point_2& origin = drawing_origin();
  gl.begin(mode);
  gl.color(r, g, b);
  for (; first != last; ++first)
    gl.vertex(drawn_coordinate(first->x(), origin.x()),
              drawn_coordinate(first->y(), origin.y()));
  gl.end();
}

// A polygon with holes split once into convex pieces, drawn as filled
// polygons: the outer pieces in the outer colour, then the hole pieces in the
// hole colour over them. Either orientation is accepted; the region passed in
// is not changed. A boundary that cannot be partitioned (see
// is_drawable_region) adds no pieces instead of failing in the library.
struct Region_drawable {
  Region_drawable(const Polygon_with_holes_2& region, float outer_r,
                  float outer_g, float outer_b, float inner_r, float inner_g,
                  float inner_b);
  void draw() const;

  std::list<Convex_piece> outer_pieces;
  std::list<Convex_piece> inner_pieces;
  float outer_r, outer_g, outer_b;
  float inner_r, inner_g, inner_b;
};

// True when every boundary of `region` encloses some area: at least three
// vertices and a non-zero signed area. Scene builders leave other regions
// out.
bool is_drawable_region(const Polygon_with_holes_2& region);

// A point sequence drawn as one open line strip in one colour.
struct Polyline_drawable {
  Polyline_drawable();
  Polyline_drawable(const std::vector<Point_2>& points, float r, float g,
                    float b);
  void draw() const;

  std::vector<Point_2> points;
  float r, g, b;
};

#endif
