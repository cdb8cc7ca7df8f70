#ifndef GLIDE_TESTS_SUPPORT_SMALL_ARRANGEMENTS_H
#define GLIDE_TESTS_SUPPORT_SMALL_ARRANGEMENTS_H

// Small configuration-space arrangements built from a few segments or
// polygons, and checks of their faces, for the tests of the decomposition,
// the face location and the roadmap.

#include "planner/types.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The four sides of the axis-parallel box [x0, x1] x [y0, y1].
std::vector<Segment_2> box_sides(int x0, int y0, int x1, int y1);

// An arrangement of the segments, every face free.
Arrangement_2 arrangement_of_segments(const std::vector<Segment_2>& segments);

// The arrangement of the union of the polygons (counter-clockwise), as the
// polygon set builds it: faces inside carry the flag `contained`.
Arrangement_2 arrangement_of_union(const std::vector<Polygon_2>& polygons);

// The face in whose interior `inside` lies; fails the test (and returns the
// unbounded face) when the point is on an edge or a vertex.
Face_handle face_containing(Arrangement_2& arr, const Point_2& inside);

// Marks the faces holding the given interior points as forbidden.
void forbid_faces_at(Arrangement_2& arr, const std::vector<Point_2>& inside);

// An edge of the arrangement as its two end points, the xy-smaller first.
typedef std::pair<Point_2, Point_2> Edge_ends;
Edge_ends edge_ends(Halfedge_const_handle h);
Edge_ends make_edge_ends(const Point_2& p, const Point_2& q);

// Every edge once, sorted.
std::vector<Edge_ends> edges_of(const Arrangement_2& arr);

// The vertices at `p` (zero or one in a valid arrangement).
int vertices_at(const Arrangement_2& arr, const Point_2& p);

// Empty when every bounded face is a convex trapezoid or triangle with
// vertical left and right sides, one outer boundary and no holes; else the
// first face that is not, described.
std::string first_face_not_a_cell(const Arrangement_2& arr);

// Readable points and edges in failure messages.
std::string describe(const Point_2& p);
std::string describe(const std::vector<Point_2>& points);

#endif
