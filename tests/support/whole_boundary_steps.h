#ifndef GLIDE_TESTS_SUPPORT_WHOLE_BOUNDARY_STEPS_H
#define GLIDE_TESTS_SUPPORT_WHOLE_BOUNDARY_STEPS_H

// The flag repair and the roadmap as the planner built them before cells of
// many vertices were tested through their sides, as the reference for the
// planner's ways: every point tested against the whole boundary of its cell
// (`strictly_inside_cell`), and the roadmap's pieces put in, in the order
// of the walk over the faces, after the points of the cells of s and t as
// isolated vertices. Quadratic in the size of one cell: for small problems.

#include "planner/roadmap_graph.h"
#include "planner/types.h"

#include <set>
#include <vector>

void whole_boundary_flag_repair(const std::set<Halfedge_handle>& walls,
                                const Arrangement_2& undecomposed);

// The roadmap of the free cells of `arr` between the faces of s and t.
void isolated_first_roadmap(Arrangement_2& arr,
                            const std::vector<Face_handle>& s_faces,
                            const std::vector<Face_handle>& t_faces,
                            const Point_2& s, const Point_2& t,
                            Roadmap& roadmap);

#endif
