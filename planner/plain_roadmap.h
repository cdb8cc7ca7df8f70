#ifndef GLIDE_PLANNER_PLAIN_ROADMAP_H
#define GLIDE_PLANNER_PLAIN_ROADMAP_H

// The roadmap of plain pieces (Roadmap_pieces::plain) as a plain graph,
// without an arrangement: its vertices are the pieces' distinct ends, and
// each vertex lists its neighbours in the order in which the search visits
// them in the roadmap's arrangement (roadmap_graph.h): clockwise around
// the vertex, from the neighbour at the far end of the lowest piece that
// ends at the vertex from the left or, with none, of the piece to the
// xy-smallest end. The search over it relaxes the same edges in the same
// order, and gives the same path, ties included, without the sweep's
// exact comparisons of every piece with its neighbours on the sweep line.

#include "planner/roadmap_graph.h"

#include <cstddef>
#include <vector>

struct Plain_roadmap {
  std::vector<Point_2> points;
  std::vector<std::vector<std::size_t>> neighbours;
  std::vector<std::size_t> sources;  // in the order of the faces of s
  std::vector<std::size_t> targets;  // in the order of the faces of t
};

// The graph of `pieces`, which must be plain.
void build_plain_roadmap(const Roadmap_pieces& pieces, Plain_roadmap& roadmap);

// As search_roadmap does on the arrangement.
std::vector<Point_2> search_plain_roadmap(const Plain_roadmap& roadmap,
                                          const Point_2& s, const Point_2& t);

#endif
