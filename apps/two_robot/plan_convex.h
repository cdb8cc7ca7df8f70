#ifndef GLIDE_APPS_TWO_ROBOT_PLAN_CONVEX_H
#define GLIDE_APPS_TWO_ROBOT_PLAN_CONVEX_H

// Duoglide: its problem reader (doubles for vertices, an optional room,
// any stream), the random-shortcut smoothing, the path text and the window
// with a one-time projection. Everything but `main` lives here so that the
// tests can call it.

#include "planner/kernel.h"
#include "planner/problem_input.h"
#include "planner/types.h"
#include "viewer/drawables.h"

#include <CGAL/Bbox_2.h>
#include <CGAL/Random.h>

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

namespace duoglide {

// ---- Command-line globals ------------------------------------------------

// The window's title: points into argv[0], just after its last path
// separator.
extern const char* window_title;
extern const int window_width;   // 720
extern const int window_height;  // 576
// Set from the room option before reading: the text then starts with the
// room polygon.
extern bool has_room;
// The output-file option's value; empty means standard output.
extern std::string output_file_name;

// The part of `argv0` after its last '/' or '\\' (the whole of it when it
// holds neither); points into `argv0`.
const char* title_from_argv0(const char* argv0);

// ---- Reader --------------------------------------------------------------

// Empties `polygon`, reads a count and that many points whose coordinates
// are doubles, each converted exactly to a rational. A point that cannot be
// read is appended as the origin.
std::istream& read_double_polygon(std::istream& in, Polygon_2& polygon);

// Reads one problem: the room (only when `has_room`), the obstacle count and
// each obstacle's point set (stored as its counter-clockwise hull, appended
// to `obstacles`), the robot, and the source and target as exact rationals.
// Nothing after the target's y is read. A text that ends early leaves the
// remaining items empty, and the points where they were.
void read_input(std::istream& in, Polygon_2& room,
                std::vector<Polygon_2>& obstacles, Polygon_2& robot,
                Point_2& source, Point_2& target);
// The same, and tells the caller where the text held something that is not
// a number of the expected form: returns false with the first such place in
// `issue`, true when the text was readable (also when it merely ended early).
bool read_input(std::istream& in, Polygon_2& room,
                std::vector<Polygon_2>& obstacles, Polygon_2& robot,
                Point_2& source, Point_2& target, Read_issue& issue);

// ---- Smoothing -----------------------------------------------------------

// As many tries as the path has points: each picks two path points i < j at
// random (i first) and, when the closed segment between them has no point in
// common with an edge or vertex of `undecomposed`, removes the points
// strictly between them. Two equal picked points are a loop that is cut
// without a segment test. Stops once fewer than three points remain. The
// first and last points are never removed. `undecomposed` is not changed
// (the library's zone walk takes it by non-constant reference).
void smooth_path(std::vector<Point_2>& path, Arrangement_2& undecomposed,
                 CGAL::Random& random = CGAL::get_default_random());

// True when the closed segment pq crosses, touches or runs along an edge of
// `arr`, passes through a vertex or ends on an edge or vertex; false when it
// lies inside one face. p and q must differ.
bool shortcut_blocked(Arrangement_2& arr, const Point_2& p, const Point_2& q);

// ---- Path text -----------------------------------------------------------

// The count, one blank, then each point as "x y", each followed by
// std::endl. A coordinate is the double nearest to it, written as the
// stream's default six significant digits give it when that text reads back
// as the same double, else with the fewest more digits that do: the text
// reads back as the planned path wherever its points are doubles.
void write_path(std::ostream& out, const std::vector<Point_2>& path);

// "There is no path from <s> to <t>" with the points as exact rationals.
std::string no_path_line(const Point_2& source, const Point_2& target);

// ---- Window --------------------------------------------------------------

// The scene, front first (free regions, C-obstacles, obstacles, the robot
// at its source); filled once before the event loop.
extern std::list<Region_drawable> scene_items;
// The final path, drawn over the scene in (0, 0.5, 1).
extern Polyline_drawable path_drawable;

// Fills `scene_items` and returns the box of the obstacles, the robot at its
// source and the C-obstacles' outer boundaries (free regions not included).
CGAL::Bbox_2 fill_scene(const std::vector<Polygon_2>& obstacles,
                        const Polygon_2& robot, const Point_2& source,
                        const std::vector<Polygon_with_holes_2>& c_obstacles,
                        const std::vector<Polygon_2>& free_regions);

// Black background and an orthographic projection of `box` grown by a tenth
// of its larger side on every side. Needs a current GL context.
void init_projection(CGAL::Bbox_2 box);

// The display callback: the scene items in order, then the path.
void display_scene();

}  // namespace duoglide

#endif
