#ifndef GLIDE_PLANNER_PLANNING_STEPS_H
#define GLIDE_PLANNER_PLANNING_STEPS_H

// The planner's steps on separate values, without a planner object. Both
// programs plan through `plan_steps`; the steps are also callable one by one
// (the benchmark times them).

#include "planner/types.h"

#include <iosfwd>
#include <set>
#include <vector>

// Every value that one planning run builds.
struct Planning_steps {
  Polygon_2 reflected_robot;
  std::vector<Polygon_with_holes_2> c_obstacles;
  std::vector<Polygon_2> free_regions;
  Arrangement_2 arrangement;   // decomposed, flags repaired
  Arrangement_2 undecomposed;  // copy taken before the walls
  std::vector<Point_2> path;   // empty: s or t not free; one point: no path
};

// Step 1: every vertex negated, made counter-clockwise.
Polygon_2 reflect_robot(const Polygon_2& robot);

// Step 2: one Minkowski sum of the reflected robot with each obstacle.
std::vector<Polygon_with_holes_2> make_c_obstacles(
    const Polygon_2& reflected_robot, const std::vector<Polygon_2>& obstacles);

// The region that the reflected robot sweeps along the segment pq, exactly,
// for convex and non-convex robots alike.
Polygon_with_holes_2 sweep_along_segment(const Polygon_2& reflected_robot,
                                         const Point_2& p, const Point_2& q);

// Step 4: the union of the C-obstacles with the free regions' edges
// inserted. A face that those edges cut off keeps the flag of the face it was
// split from.
void build_arrangement(const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       Arrangement_2& arr);

// Step 6: each face beside a wall takes the flag of the face of the
// undecomposed copy in which the wall's midpoint lies. The faces beside the
// walls must carry the flag of the face they lie in there, as
// add_vertical_decomposition leaves them.
void repair_wall_flags(Arrangement_2& arr,
                       const std::set<Halfedge_handle>& walls,
                       const Arrangement_2& undecomposed);

// With a room: every free bounded face that lies outside all free regions is
// forbidden (the robot would overlap a wall there).
void forbid_faces_outside_free_regions(
    Arrangement_2& arr, const std::vector<Polygon_2>& free_regions);
// The same after the decomposition: the faces on the two sides of a wall of
// `walls` lie inside the same free regions, so one point is located for
// each group of faces joined by walls.
void forbid_faces_outside_free_regions(
    Arrangement_2& arr, const std::vector<Polygon_2>& free_regions,
    const std::set<Halfedge_handle>& walls);

// Steps 1 to 7. A room without vertices is no room (Duoglide without its
// room option): then every bounded face outside the C-obstacles is free. The
// path search writes its not-in-free-space line on `messages`.
void plan_steps(const Polygon_2& robot, const std::vector<Polygon_2>& obstacles,
                const Polygon_2& room, const Point_2& source,
                const Point_2& target, std::ostream& messages,
                Planning_steps& out);

#endif
