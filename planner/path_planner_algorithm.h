#ifndef GLIDE_PLANNER_PATH_PLANNER_ALGORITHM_H
#define GLIDE_PLANNER_PATH_PLANNER_ALGORITHM_H

// The planning core: the planner object that Sologlide runs, and the
// operations of its steps, which use no object state, so that Duoglide and
// the tests call them on values of their own. Each step has a header of its
// own (vertical_decomposition.h, face_location.h, double_means.h,
// roadmap_path.h, room_walls.h), which the step files include; the static
// members here forward to those functions under the planner's name. The
// object's run is defined in path_planner_algorithm.cpp.

#include "planner/double_means.h"
#include "planner/face_location.h"
#include "planner/free_cells.h"
#include "planner/problem_info.h"
#include "planner/problem_input.h"
#include "planner/roadmap_path.h"
#include "planner/room_walls.h"
#include "planner/types.h"
#include "planner/vertical_decomposition.h"

#include <iostream>
#include <set>
#include <vector>

class Path_planner_algorithm {
public:
  explicit Path_planner_algorithm(const Problem_input* input);
  virtual ~Path_planner_algorithm();

  // Plans the problem: the result with the reflected robot, the free regions,
  // the configuration-space obstacles and the path, or the no-path record
  // (null problem pointer) after "There is no path from source to target" on
  // standard output.
  Problem_info run();

  // The steps' operations, as vertical_decomposition.h, face_location.h,
  // double_means.h and roadmap_path.h describe them.
  static void add_vertical_decomposition(Arrangement_2& arr,
                                         std::set<Halfedge_handle>& walls) {
    ::add_vertical_decomposition(arr, walls);
  }
  static Halfedge_handle add_vertical_segment(
      Arrangement_2& arr, Vertex_handle v, const Decomposition_feature& feature) {
    return ::add_vertical_segment(arr, v, feature);
  }
  static Face_const_handle locate_free_face(const Arrangement_2& arr,
                                            const Point_2& p) {
    return ::locate_free_face(arr, p);
  }
  static Face_handle non_const_face(Face_const_handle f) {
    return ::non_const_face(f);
  }
  static Point_2 edge_midpoint(const Arrangement_2::Halfedge& h) {
    return ::edge_midpoint(h);
  }
  static Point_2 face_centroid(const Arrangement_2::Face& f) {
    return ::face_centroid(f);
  }
  static std::vector<Point_2> find_path(Arrangement_2& arr, const Point_2& s,
                                        const Point_2& t,
                                        std::ostream& messages = std::cout,
                                        const Free_cells& cells = Free_cells()) {
    return ::find_path(arr, s, t, messages, cells);
  }

private:
  Problem_info info;
  const Problem_input* input;
};

#endif
