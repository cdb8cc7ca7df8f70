#ifndef GLIDE_PLANNER_OUTLINE_CROSSING_H
#define GLIDE_PLANNER_OUTLINE_CROSSING_H

// Where a closed outline that is not simple crosses itself. It may touch
// itself (at a vertex, at a T-junction, along a slit) or run straight on
// through a point of its own and still bound a region; it crosses itself
// where two edges cross inside both, or where two of its passages through
// one point cross there.

#include "planner/kernel.h"

#include <cstddef>
#include <vector>

struct Outline_crossing {
  // The 1-based numbers (first < second) of the first two edges, in the
  // order of their numbers, that cross properly: they meet in one point
  // inside both, neither lying on the other's line; 0 and 0 when none do.
  // Edge i runs from vertex i to the next one.
  std::size_t first_edge = 0;
  std::size_t second_edge = 0;
  // When no two edges cross properly: the 1-based number of the first
  // vertex at which the outline crosses itself, 0 when it only touches
  // itself. Left 0 when two edges cross.
  std::size_t vertex = 0;
};

// The crossing of a closed outline of at least three vertices without an
// edge of zero length. The points where the outline meets itself come from
// one sweep over its edges, so an outline that meets itself at k points
// costs O((n + k) log n).
Outline_crossing find_outline_crossing(const Polygon_2& outline);

// A point inside an edge of an outline (strictly between its ends) at
// which the outline meets that edge: another edge crosses it, a vertex lies
// on it or an overlap along it ends. Edge is the edge's 0-based number.
struct Inside_pass {
  Point_2 at;
  std::size_t edge;
};

// Sorts passes by point (x, then y) and then edge number, each once.
void order_inside_passes(std::vector<Inside_pass>& passes);

// The 1-based number of the first vertex at which the outline crosses
// itself, where no two edges cross properly: where it passes through a
// vertex of its own twice, or through the inside of an edge at one of its
// vertices, and two passages cross there; 0 when it only touches itself.
// `passes` holds every point inside an edge where the outline meets it (all
// of them vertices, since no edges cross), once per edge, sorted by point
// (x, then y) and then edge number.
std::size_t first_crossing_vertex(const Polygon_2& outline,
                                  const std::vector<Inside_pass>& passes);

// One pass of an outline through a point where it meets itself: the
// directions in which it arrives from and leaves towards its neighbours
// (for a pass through the inside of an edge, towards the edge's two ends).
struct Passage {
  Vector_2 in;
  Vector_2 out;
};

// Whether two of the passages through one point cross: their directions
// alternate around it. Passages that share a direction (the outline runs
// along itself there) are taken to touch.
bool passages_cross(const std::vector<Passage>& passages);

#endif
