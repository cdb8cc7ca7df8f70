#ifndef GLIDE_PLANNER_ROADMAP_GRAPH_H
#define GLIDE_PLANNER_ROADMAP_GRAPH_H

// The roadmap of the free cells of a decomposed arrangement: the cells'
// points joined through the points of the edges that two free cells share
// (roadmap_points.h), as an arrangement of its own whose vertices and
// halfedges the path search walks.

#include "planner/types.h"

#include <list>
#include <vector>

// What the roadmap is made of: for every edge shared by two free faces the
// pieces cell point - edge point - cell point, once per edge, and the cell
// points of the given faces of s and of t, in their order.
struct Roadmap_pieces {
  std::list<Arr_segment_2> pieces;
  std::vector<Point_2> source_points;
  std::vector<Point_2> target_points;
};

// Walks the free faces of `arr` once, in its face order. The faces of s and
// t must be free.
Roadmap_pieces collect_roadmap_pieces(Arrangement_2& arr,
                                      const std::vector<Face_handle>& s_faces,
                                      const std::vector<Face_handle>& t_faces,
                                      const Point_2& s, const Point_2& t);

// The roadmap, and its vertices at the cell points of the faces of s and of
// t, in the order of those faces.
struct Roadmap {
  Arrangement_2 graph;
  std::vector<Vertex_handle> sources;
  std::vector<Vertex_handle> targets;
};

// Puts the pieces into the empty `roadmap.graph` in one aggregated
// insertion, which builds the arrangement in one sweep, then finds the
// vertices at the points of s's and t's faces (an isolated vertex where a
// face has no free neighbour). Into an arrangement that already holds
// vertices, the insertion would attach every piece at such a vertex by a
// search around it, which costs its degree for each piece.
void build_roadmap(const Roadmap_pieces& pieces, Roadmap& roadmap);

// The shortest roadmap path from a source vertex to a target vertex,
// searched from each source in turn (the first of equally short ones
// kept): s, t when a source is a target, the single point s when no target
// is reached; otherwise s, the points of the roadmap vertices strictly
// between, t.
std::vector<Point_2> search_roadmap(Roadmap& roadmap, const Point_2& s,
                                    const Point_2& t);

#endif
