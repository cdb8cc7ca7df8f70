// Choosing the doubles of a written path. The path is followed through its
// cells, so that each leg is judged against the one or two convex cells it
// runs in: a leg clears when both of its ends lie in the closed cell, or
// when one end lies in the cell before a point of passage and the other in
// the cell after it and the leg crosses their shared side. Where the
// planned points read back as doubles give such legs, they are written as
// they are. Elsewhere each point of the path gets a short list of doubles
// of its cell or its side, and a choice along the path is found by one
// pass that keeps, for each choice of a point, whether some choice of the
// points before it reaches it: the path's length times the square of the
// list's length, and only near the legs that failed unless that is not
// enough.

#include "planner/written_path.h"

#include "planner/cell_interior.h"
#include "planner/double_points.h"
#include "planner/nearest_double.h"
#include "planner/path_cells.h"
#include "planner/path_clearance.h"

#include <algorithm>

namespace {

// How many doubles are tried for one point of the path.
const std::size_t choices_per_point = 16;

struct Choice {
  Point_2 p;
  bool in_before = false;  // in the closed cell of the leg into the point
  bool in_after = false;   // in the closed cell of the leg out of it
};

class Path_choices {
public:
  Path_choices(const std::vector<Point_2>& path, const Path_cells& cells)
      : path(path), legs(cells.legs), choices(path.size()),
        sides(path.size()) {
    const std::size_t n = path.size();
    for (std::size_t i = 1; i + 1 < n; ++i)
      if (passage(i)) shared_side(legs[i - 1], legs[i], sides[i]);
    Choice s{path.front(), true, true};
    Choice t{path.back(), true, true};
    choices.front() = {s};
    choices.back() = {t};
  }

  std::size_t size() const { return path.size(); }

  // Whether the roadmap passes from one cell into the next at point i.
  bool passage(std::size_t i) const { return legs[i - 1] != legs[i]; }

  // Point i as planned, read back as doubles.
  void choose_planned(std::size_t i) {
    choices[i] = {make_choice(i, nearest_double_point(path[i]))};
  }

  // Point i from a list of doubles of its cell or side.
  void choose_among_doubles(std::size_t i) {
    const std::vector<Point_2> points =
        passage(i) ? doubles_at_side(sides[i], path[i], legs[i - 1], legs[i])
                   : doubles_in_cell(legs[i], path[i]);
    std::vector<Choice>& list = choices[i];
    list.clear();
    for (const Point_2& p : points) {
      if (list.size() == choices_per_point) break;
      list.push_back(make_choice(i, p));
    }
  }

  const std::vector<Choice>& at(std::size_t i) const { return choices[i]; }

  // Whether the leg from choice x of point i to choice y of point i + 1
  // clears.
  bool leg_clears(std::size_t i, const Choice& x, const Choice& y) const {
    if (x.in_after && y.in_before) return true;
    if (x.p == y.p) return false;
    if (!x.in_after && y.in_before && i > 0 && passage(i) && x.in_before)
      return CGAL::do_intersect(Segment_2(x.p, y.p), sides[i]);
    if (x.in_after && !y.in_before && i + 2 < path.size() && passage(i + 1) &&
        y.in_after)
      return CGAL::do_intersect(Segment_2(x.p, y.p), sides[i + 1]);
    return false;
  }

private:
  Choice make_choice(std::size_t i, const Point_2& p) const {
    Choice c;
    c.p = p;
    c.in_before = in_closed_cell(p, legs[i - 1]);
    c.in_after = passage(i) ? in_closed_cell(p, legs[i]) : c.in_before;
    return c;
  }

  const std::vector<Point_2>& path;
  const std::vector<Face_const_handle>& legs;
  std::vector<std::vector<Choice>> choices;
  std::vector<Segment_2> sides;
};

// One choice per point such that every leg clears, the earliest choices of
// each list preferred; false, with `failed` the first point that no choice
// reaches, when there is none.
bool choose_along(const Path_choices& choices, std::vector<Point_2>& points,
                  std::size_t& failed) {
  const std::size_t n = choices.size();
  // from[i][b]: the choice of point i - 1 through which choice b of point i
  // is reached, or -1.
  std::vector<std::vector<int>> from(n);
  from[0] = {0};
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const std::vector<Choice>& here = choices.at(i);
    const std::vector<Choice>& next = choices.at(i + 1);
    from[i + 1].assign(next.size(), -1);
    bool reached = false;
    for (std::size_t b = 0; b < next.size(); ++b)
      for (std::size_t a = 0; a < here.size(); ++a) {
        if (from[i][a] < 0 || !choices.leg_clears(i, here[a], next[b])) continue;
        from[i + 1][b] = static_cast<int>(a);
        reached = true;
        break;
      }
    if (!reached) {
      failed = i + 1;
      return false;
    }
  }
  points.assign(n, Point_2());
  int b = 0;
  for (std::size_t i = n - 1;; --i) {
    points[i] = choices.at(i)[b].p;
    if (i == 0) break;
    b = from[i][b];
  }
  return true;
}

// The legs that do not clear with the planned points read back as doubles.
std::vector<std::size_t> failing_legs(const Path_choices& choices) {
  std::vector<std::size_t> failing;
  for (std::size_t i = 0; i + 1 < choices.size(); ++i)
    if (!choices.leg_clears(i, choices.at(i).front(), choices.at(i + 1).front()))
      failing.push_back(i);
  return failing;
}

// The planned point near which the path stops clearing, for a refusal: an
// inner point, where the path has one.
Point_2 point_near(const std::vector<Point_2>& path, std::size_t i) {
  if (path.size() <= 2) return path.front();
  return path[std::min(std::max<std::size_t>(i, 1), path.size() - 2)];
}

// For a path that does not follow the cells: its inner points read back as
// doubles, its legs walked through the arrangement.
Written_path checked_as_read_back(Arrangement_2& arr, const Free_cells& cells,
                                  const std::vector<Point_2>& path) {
  Written_path written;
  written.points = path;
  for (std::size_t i = 1; i + 1 < path.size(); ++i)
    written.points[i] = nearest_double_point(path[i]);
  std::size_t failed = 0;
  written.clear = path_in_free_cells(arr, cells, written.points, &failed);
  if (!written.clear) {
    written.points.clear();
    written.too_fine_near = point_near(path, failed + 1);
  }
  return written;
}

}  // namespace

Written_path written_path(Arrangement_2& arr, const Free_cells& cells,
                          const std::vector<Point_2>& path) {
  Written_path written;
  if (path.size() < 2) {
    written.clear = true;
    written.points = path;
    return written;
  }
  Path_cells path_cells;
  if (!follow_path_cells(arr, cells, path, path_cells))
    return checked_as_read_back(arr, cells, path);

  const std::size_t n = path.size();
  Path_choices choices(path, path_cells);
  for (std::size_t i = 1; i + 1 < n; ++i) choices.choose_planned(i);
  const std::vector<std::size_t> failing = failing_legs(choices);
  if (failing.empty()) {
    written.clear = true;
    for (std::size_t i = 0; i < n; ++i)
      written.points.push_back(choices.at(i).front().p);
    return written;
  }

  // First the points within two of a failing leg get lists of doubles;
  // then, if that is not enough, every point.
  const std::size_t reach = 2;
  std::vector<bool> listed(n, false);
  for (const std::size_t leg : failing)
    for (std::size_t i = leg >= reach ? leg - reach : 0;
         i <= std::min(n - 1, leg + 1 + reach); ++i)
      if (i > 0 && i + 1 < n && !listed[i]) {
        choices.choose_among_doubles(i);
        listed[i] = true;
      }
  std::size_t failed = 0;
  if (choose_along(choices, written.points, failed)) {
    written.clear = true;
    return written;
  }
  for (std::size_t i = 1; i + 1 < n; ++i)
    if (!listed[i]) choices.choose_among_doubles(i);
  if (choose_along(choices, written.points, failed)) {
    written.clear = true;
    return written;
  }
  written.points.clear();
  written.too_fine_near = point_near(path, failed);
  return written;
}
