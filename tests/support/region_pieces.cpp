/*
 * Checks that convex pieces split a boundary polygon correctly. coverage_fault first tests each
 * piece's shape and orientation, then compares the summed piece areas with the boundary's absolute
 * area, then samples a 29 by 29 grid over the boundary's box and counts the pieces holding each
 * sample. total_area feeds the area test, and describe turns a bad piece into message text. The
 * first fault found is returned as text; an empty string means every check passed.
 */
#include "tests/support/region_pieces.h"

#include <sstream>

Number_type total_area(const std::list<Convex_piece>& pieces) {
  Number_type sum = 0;
  // An empty list sums to 0, so it passes the area check only against a boundary of zero area.
  for (const Convex_piece& piece : pieces) sum += piece.area();
  return sum;
}

namespace {

// The vertices are printed as doubles; they serve only in messages and play no part in any check.
std::string describe(const Convex_piece& piece) {
  std::ostringstream out;
  out << "[";
  for (auto v = piece.vertices_begin(); v != piece.vertices_end(); ++v)
    out << " (" << CGAL::to_double(v->x()) << ", " << CGAL::to_double(v->y())
        << ")";
  out << " ]";
  return out.str();
}

}  // namespace

std::string coverage_fault(const std::list<Convex_piece>& pieces,
                           const Polygon_2& boundary) {
  for (const Convex_piece& piece : pieces) {
    // Shape is tested before orientation, so a piece that is both non-convex and clockwise is
    // reported as non-convex.
    if (piece.size() < 3 || !piece.is_simple() || !piece.is_convex())
      return "piece is not a convex polygon: " + describe(piece);
    if (!piece.is_counterclockwise_oriented())
      return "piece is not counter-clockwise: " + describe(piece);
  }
  // The absolute value lets a clockwise boundary pass too. Equal sums do not rule out an overlap
  // balanced by a gap of the same area; the sampling below catches that.
  if (total_area(pieces) != CGAL::abs(boundary.area())) {
    std::ostringstream out;
    out << "pieces cover an area of " << CGAL::to_double(total_area(pieces))
        << ", the boundary encloses " << CGAL::to_double(CGAL::abs(boundary.area()));
    return out.str();
  }

  // Sample points at odd fractions of the box, which rarely hit an edge; a
  // sample on an edge of the boundary or of a piece is skipped.
  const int steps = 29;
  const CGAL::Bbox_2 box = boundary.bbox();
  const Number_type x0 = box.xmin(), y0 = box.ymin();
  const Number_type dx = Number_type(box.xmax()) - x0;
  const Number_type dy = Number_type(box.ymax()) - y0;
  // Example: for a box 29 wide starting at 0, sample i lies at x = i + 37/101. So i = 0 gives
  // 37/101 and i = 28 gives 28 + 37/101, which keeps every sample strictly inside the box.
  const Number_type offset(37, 101);
  for (int i = 0; i < steps; ++i) {
    for (int j = 0; j < steps; ++j) {
      const Point_2 p(x0 + dx * (Number_type(i) + offset) / steps,
                      y0 + dy * (Number_type(j) + offset) / steps);
      const CGAL::Bounded_side side = boundary.bounded_side(p);
      if (side == CGAL::ON_BOUNDARY) continue;
      int containing = 0;
      bool on_piece_edge = false;
      for (const Convex_piece& piece : pieces) {
        const CGAL::Bounded_side s = piece.bounded_side(p);
        if (s == CGAL::ON_BOUNDARY) on_piece_edge = true;
        if (s == CGAL::ON_BOUNDED_SIDE) ++containing;
      }
      if (on_piece_edge) continue;
      // Outside the boundary a sample must lie in no piece and inside it in exactly one. A count
      // of 2 therefore shows an overlap, and a count of 0 inside shows a gap.
      const int expected = side == CGAL::ON_BOUNDED_SIDE ? 1 : 0;
      if (containing != expected) {
        std::ostringstream out;
        out << "point (" << CGAL::to_double(p.x()) << ", "
            << CGAL::to_double(p.y()) << ") lies in " << containing
            << " pieces, expected " << expected;
        return out.str();
      }
    }
  }
  // Every sample off an edge agreed with the expected count.
  return "";
}
