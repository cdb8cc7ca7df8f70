#ifndef GLIDE_PLANNER_WALL_INSERTION_H
#define GLIDE_PLANNER_WALL_INSERTION_H

// Puts vertical walls into an arrangement between vertices that it already
// holds, in time near-linear in the size of the arrangement.
//
// The arrangement's own insertion between two vertices tests every hole of a
// face for each wall that splits the face, and an aggregated insertion does
// the same for every face that it splits. Here the walls that join two
// connected components go in first: they split no face and move every hole
// onto the boundary of the face around it. The other walls then split faces
// that have no holes, so nothing has to be moved; each split takes the
// shorter of the two boundaries for the new face.
//
// The walls that split faces are those that, put in one by one in the given
// order, would close a cycle, and they go in in that order; the others only
// join boundaries. A split makes the new wall's two halfedges the starts of
// the boundaries of the two faces (the halfedge that Arr_face's outer_ccb
// gives first), and joining boundaries leaves the starts alone, so every face
// starts where one-by-one insertion in the given order would start it.
//
// Every face that a wall splits off takes the flag of the face it was split
// from, and the walls must lie inside faces: they cross no edge and meet no
// vertex between their two ends.

#include "planner/types.h"

#include <utility>
#include <vector>

typedef std::pair<Vertex_handle, Vertex_handle> Wall_ends;

// One halfedge of each wall, in the order of `walls`.
std::vector<Halfedge_handle> insert_walls(Arrangement_2& arr,
                                          const std::vector<Wall_ends>& walls);

#endif
