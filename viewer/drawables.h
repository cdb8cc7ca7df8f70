#ifndef GLIDE_VIEWER_DRAWABLES_H
#define GLIDE_VIEWER_DRAWABLES_H

#include "planner/kernel.h"
#include "viewer/gl_calls.h"

#include <CGAL/Partition_traits_2.h>

#include <list>
#include <vector>

typedef CGAL::Partition_traits_2<Kernel>::Polygon_2 Convex_piece;

// One primitive: begin with `mode`, the colour once, then every point as a
// float vertex, then end.
template <class Iterator>
void draw_points(Iterator first, Iterator last, unsigned mode, float r,
                 float g, float b) {
  const Gl_calls& gl = gl_calls();
  gl.begin(mode);
  gl.color(r, g, b);
  for (; first != last; ++first)
    gl.vertex(static_cast<float>(CGAL::to_double(first->x())),
              static_cast<float>(CGAL::to_double(first->y())));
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

// True when every boundary of `region` can be partitioned: a simple polygon
// of at least three vertices and non-zero area. Scene builders leave other
// regions out.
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
