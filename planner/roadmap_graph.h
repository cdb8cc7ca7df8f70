#ifndef GLIDE_PLANNER_ROADMAP_GRAPH_H
#define GLIDE_PLANNER_ROADMAP_GRAPH_H

// The roadmap of the free cells of a decomposed arrangement: the cells'
// points joined through the points of the edges that two free cells share
// (roadmap_points.h): the pieces, collected in one walk over the cells, and
// the arrangement of its own whose vertices and halfedges the path search
// walks where the pieces are not plain (else it walks the plain graph of
// plain_roadmap.h).

#include "planner/types.h"

#include <list>
#include <vector>

// What the roadmap is made of: for every edge shared by two free faces the
// pieces cell point - edge point - cell point, once per edge, and the cell
// points of the given faces of s and of t, in their order.
//
// `plain` tells that the pieces make the plain graph of plain_roadmap.h,
// whose search is that of their arrangement: every edge that two free
// cells share is vertical (a wall of the decomposition, as in every
// planning run), and no two pieces meet except at common ends, which the
// walk proves cell by cell: every free face it walks is convex, and each
// piece runs, inside each of the two cells of its edge e = ab, within the
// triangle of the cell's point c with a and b, touching the triangle's
// sides ca and cb at c at most. The triangles of one cell meet only on
// those sides, and a cell's pieces leave it through the open edges only, so
// pieces of different edges meet at cell points only. On e's own triangle
// lie only the pieces of e, which meet at their edge point alone. An edge
// point on e satisfies this by itself; one that rounding put inside a cell
// beside e must lie strictly inside that cell's triangle, and the piece
// from the other cell's point must cross e strictly between a and b.
struct Roadmap_pieces {
  std::list<Arr_segment_2> pieces;
  std::vector<Point_2> source_points;
  std::vector<Point_2> target_points;
  // The points of source_points and target_points in the order in which
  // the walk meets them.
  std::vector<Point_2> walk_ends;
  bool plain = true;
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

// Puts the points of s's and t's faces into the empty `roadmap.graph` as
// isolated vertices, in the order of the walk, then the pieces in one
// aggregated insertion, which splits them where they meet, and attaches
// them to those vertices. For pieces that are not plain; those that are
// make the plain graph faster (the insertion compares each piece with all
// others that start at its left end, and attaches each piece at an
// isolated vertex by a search around it).
void build_roadmap(const Roadmap_pieces& pieces, Roadmap& roadmap);

// The shortest roadmap path from a source vertex to a target vertex,
// searched from each source in turn (the first of equally short ones
// kept): s, t when a source is a target, the single point s when no target
// is reached; otherwise s, the points of the roadmap vertices strictly
// between, t.
std::vector<Point_2> search_roadmap(Roadmap& roadmap, const Point_2& s,
                                    const Point_2& t);

#endif
