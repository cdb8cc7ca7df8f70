// Random problems from a seed. Random numbers come from std::mt19937 turned
// into doubles by hand, so that the problems do not depend on the standard
// library's distributions.

#include "bench/problem_generator.h"
#include "bench/large_rooms.h"

#include <CGAL/Bbox_2.h>
#include <CGAL/convex_hull_2.h>
#include <CGAL/intersections.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

namespace {

// Builds random planning problems from a seed: a square room (plain, dented along the bottom, or
// crossed by inner walls with doors) whose side grows with the obstacle count, convex obstacles
// placed anywhere, across the walls or near the doors, a robot outline, and source and target
// points where the robot is clear. Large room shapes go to generate_large_room_problem and only
// get their robot here. Every random value comes from one Random in a fixed order of draws, so the
// same seed and options give the same problem only while that order is kept.
const double pi = 3.14159265358979323846;
// Room and obstacle vertices are rounded to multiples of 1/256, e.g. 0.3 becomes round(76.8) / 256
// = 77/256.
const double grid = 256.0;

class Random {
public:
  // Each draw advances the one engine, so an added or removed draw shifts every value drawn after
  // it.
  explicit Random(unsigned seed) : engine(seed) {}
  // Uniform in [0, 1).
  double unit() { return engine() / 4294967296.0; }
  double between(double low, double high) {
    return low + (high - low) * unit();
  }
  // unit() * (high - low + 1) lies in [0, high - low + 1), so truncation gives low .. high with
  // equal odds; e.g. integer(3, 7) with unit 0.99 gives 3 + 4 = 7.
  int integer(int low, int high) {  // inclusive
    return low + static_cast<int>(unit() * (high - low + 1));
  }

private:
  std::mt19937 engine;
};

double grid_value(double x) { return std::round(x * grid) / grid; }

Number_type on_grid(double x) { return Number_type(grid_value(x)); }

Point_2 grid_point(double x, double y) { return Point_2(on_grid(x), on_grid(y)); }

// The coordinates are used as given, not rounded to the grid.
Polygon_2 polygon(std::initializer_list<std::pair<double, double>> points) {
  Polygon_2 result;
  for (const auto& p : points) result.push_back(Point_2(p.first, p.second));
  return result;
}

// An opening of an inner wall: its centre.
struct Door {
  double x;
  double y;
};

// The bottom wall from (0, 0) to (side, 0) with `dents` rectangular dents
// reaching up into the room, then the other three walls, counter-clockwise.
// A walled room is the rectangle with inner walls from the bottom to the
// top, each left open at one door: its outline goes up and down each wall's
// lower part along the bottom, and down and up its upper part along the top.
Polygon_2 make_room(const Generator_options& options, double side,
                    Random& random, std::vector<Door>& doors) {
  Polygon_2 room;
  room.push_back(Point_2(0, 0));
  if (options.room == Room_shape::notched) {
    // One dent per eight units of side, at least one; a side of 48 gives 6 dents.
    const int dents = std::max(1, static_cast<int>(side / 8));
    const double slot = side / dents;
    for (int i = 0; i < dents; ++i) {
      // A dent starts 20 to 40% into its slot and is 15 to 30% of it wide, so it ends by 70% of
      // the slot and never meets its neighbour.
      const double left = i * slot + random.between(0.2, 0.4) * slot;
      const double width = random.between(0.15, 0.3) * slot;
      const double depth = random.between(0.5, 3.0);
      room.push_back(grid_point(left, 0));
      room.push_back(grid_point(left, depth));
      room.push_back(grid_point(left + width, depth));
      room.push_back(grid_point(left + width, 0));
    }
  }
  struct Wall {
    double left, right, door_bottom, door_top;
  };
  std::vector<Wall> walls;
  if (options.room == Room_shape::walled) {
    const int count = std::max(1, options.walls);
    // The walls split the side into count + 1 slots; each sits at a slot boundary, moved by at
    // most 15% of a slot.
    const double slot = side / (count + 1);
    for (int i = 0; i < count; ++i) {
      const double middle = slot * (i + 1) + random.between(-0.15, 0.15) * slot;
      const double thickness = random.between(0.25, 1.0);
      const double height = random.between(options.door_low, options.door_high);
      Wall wall;
      wall.left = grid_value(middle - thickness / 2);
      wall.right = grid_value(middle + thickness / 2);
      // The door's bottom is drawn from 1 to side - 1 - height, which keeps about a unit of wall
      // below and above the door.
      wall.door_bottom =
          grid_value(random.between(1.0, side - 1.0 - height));
      // Off the grid: the door's height is a full double.
      wall.door_top = wall.door_bottom + height;
      walls.push_back(wall);
      // The door centres are where the near-doors share of obstacles is placed.
      doors.push_back(Door{(wall.left + wall.right) / 2,
                           (wall.door_bottom + wall.door_top) / 2});
      // Along the bottom the outline goes up the wall's left face to the door, across, and down
      // its right face.
      room.push_back(Point_2(wall.left, 0));
      room.push_back(Point_2(wall.left, wall.door_bottom));
      room.push_back(Point_2(wall.right, wall.door_bottom));
      room.push_back(Point_2(wall.right, 0));
    }
  }
  room.push_back(grid_point(side, 0));
  room.push_back(grid_point(side, side));
  // The top is walked from right to left, so the walls are taken in reverse to keep the outline
  // counter-clockwise.
  for (auto wall = walls.rbegin(); wall != walls.rend(); ++wall) {
    room.push_back(Point_2(wall->right, side));
    room.push_back(Point_2(wall->right, wall->door_top));
    room.push_back(Point_2(wall->left, wall->door_top));
    room.push_back(Point_2(wall->left, side));
  }
  room.push_back(grid_point(0, side));
  return room;
}

Polygon_2 make_obstacle(double cx, double cy, Random& random) {
  // Rounding to the grid can merge or line up the random points, leaving a hull of fewer than
  // three vertices; such a draw is thrown away and a new one made.
  for (;;) {
    const double radius = random.between(0.4, 1.2);
    const int count = random.integer(3, 7);
    std::vector<Point_2> points;
    for (int i = 0; i < count; ++i) {
      const double angle = random.between(0, 2 * pi);
      points.push_back(grid_point(cx + radius * std::cos(angle),
                                  cy + radius * std::sin(angle)));
    }
    Polygon_2 hull;
    CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
    if (hull.size() >= 3) return hull;
  }
}

// A centre for an obstacle on one of the rectangle's four walls.
void wall_centre(double side, Random& random, double& x, double& y) {
  // A centre within 0.6 of the wall line, so the obstacle may straddle the wall.
  const double along = random.between(0, side);
  const double across = random.between(-0.6, 0.6);
  switch (random.integer(0, 3)) {
    case 0: x = along; y = across; break;
    case 1: x = side + across; y = along; break;
    case 2: x = along; y = side + across; break;
    default: x = across; y = along; break;
  }
}

bool boxes_meet(const CGAL::Bbox_2& a, const CGAL::Bbox_2& b) {
  return CGAL::do_overlap(a, b);
}

bool outlines_meet(const Polygon_2& a, const Polygon_2& b) {
  // Compares every edge with every edge; a touch counts as meeting.
  for (auto e = a.edges_begin(); e != a.edges_end(); ++e)
    for (auto f = b.edges_begin(); f != b.edges_end(); ++f)
      if (CGAL::do_intersect(*e, *f)) return true;
  return false;
}

bool inside(const Polygon_2& polygon, const Point_2& p) {
  // True on the boundary as well as inside.
  return CGAL::bounded_side_2(polygon.vertices_begin(), polygon.vertices_end(),
                              p, Kernel()) != CGAL::ON_UNBOUNDED_SIDE;
}

}  // namespace

Polygon_2 make_robot(const Generator_options& options) {
  switch (options.robot) {
    case Robot_shape::triangle:
      return polygon({{-0.5, -0.375}, {0.5, -0.375}, {0, 0.5}});
    case Robot_shape::l_shape:
      return polygon({{-0.5, -0.5}, {0.5, -0.5}, {0.5, -0.125},
                      {-0.125, -0.125}, {-0.125, 0.5}, {-0.5, 0.5}});
    case Robot_shape::round: {
      // On a fine grid, so that the hull keeps (nearly) every point.
      const int n = std::max(3, options.robot_vertices);
      std::vector<Point_2> points;
      for (int i = 0; i < n; ++i) {
        const double angle = 2 * pi * i / n;
        points.push_back(Point_2(std::round(0.5 * std::cos(angle) * 4096) / 4096,
                                 std::round(0.5 * std::sin(angle) * 4096) / 4096));
      }
      Polygon_2 hull;
      CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
      return hull;
    }
    case Robot_shape::star: {
      // An even count of at least 6; robot_vertices 7 gives (8 / 2) * 2 = 8 points, alternating
      // radius 0.5 and 0.2, so the star is not convex and is not hulled.
      const int n = std::max(3, (options.robot_vertices + 1) / 2) * 2;
      Polygon_2 star;
      for (int i = 0; i < n; ++i) {
        const double angle = 2 * pi * i / n;
        const double radius = i % 2 == 0 ? 0.5 : 0.2;
        star.push_back(Point_2(std::round(radius * std::cos(angle) * 4096) / 4096,
                               std::round(radius * std::sin(angle) * 4096) / 4096));
      }
      return star;
    }
    case Robot_shape::square:
    default:
      return polygon({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}});
  }
}

bool robot_clear_at(const Problem_input& problem, const Point_2& position) {
  const Polygon_2 robot =
      translate_polygon(problem.get_robot(), position - CGAL::ORIGIN);
  const Polygon_2& room = problem.get_room();
  // An empty room puts no bound on the robot.
  if (room.size() > 0) {
    if (outlines_meet(robot, room)) return false;
    // Once no edges cross, the robot lies wholly inside the room when one of its vertices lies
    // strictly inside.
    if (CGAL::bounded_side_2(room.vertices_begin(), room.vertices_end(),
                             robot[0], Kernel()) != CGAL::ON_BOUNDED_SIDE)
      return false;
  }
  const CGAL::Bbox_2 box = robot.bbox();
  for (const Polygon_2& obstacle : problem.get_obstacles()) {
    if (!boxes_meet(box, obstacle.bbox())) continue;
    if (outlines_meet(robot, obstacle)) return false;
    // With no edges crossing, the two can still nest; one vertex of each tested in the other finds
    // that.
    if (inside(obstacle, robot[0]) || inside(robot, obstacle[0])) return false;
  }
  return true;
}

Problem_input generate_problem(const Generator_options& options) {
  if (is_large_room(options.room)) {
    Problem_input problem = generate_large_room_problem(options);
    Polygon_2 robot = make_robot(options);
    // Corridor rooms get the robot scaled to a fifth, through doubles.
    if (options.room == Room_shape::corridor)
      for (Point_2& v : robot.container())
        v = Point_2(CGAL::to_double(v.x()) * 0.2, CGAL::to_double(v.y()) * 0.2);
    problem.set_robot(robot);
    return problem;
  }
  Random random(options.seed);
  // A negative obstacle count is taken as zero.
  const int k = std::max(0, options.obstacles);
  // The side grows with the square root of k: k = 0 gives 8, k = 10 gives 4 * 4 + 8 = 24, k = 100
  // gives 48.
  const double side = 4 * std::ceil(std::sqrt(static_cast<double>(k))) + 8;

  Problem_input problem;
  problem.set_robot(make_robot(options));
  std::vector<Door> doors;
  problem.set_room(make_room(options, side, random, doors));

  std::vector<Polygon_2> obstacles;
  obstacles.reserve(k);
  for (int i = 0; i < k; ++i) {
    double x = 0;
    double y = 0;
    // One draw picks where the obstacle goes: with across_walls 0.2 and near_doors 0.3, 0.1 puts
    // it on a wall, 0.35 near a door, 0.7 anywhere; without doors the near-doors share goes to
    // anywhere.
    const double placement = random.unit();
    if (placement < options.across_walls) {
      wall_centre(side, random, x, y);
    } else if (!doors.empty() &&
               placement < options.across_walls + options.near_doors) {
      const Door& door = doors[random.integer(0, static_cast<int>(doors.size()) - 1)];
      x = door.x + random.between(-1.2, 1.2);
      y = door.y + random.between(-1.2, 1.2);
    } else {
      x = random.between(0, side);
      y = random.between(0, side);
    }
    obstacles.push_back(make_obstacle(x, y, random));
  }
  problem.set_obstacles(obstacles);

  // Source and target at full double precision, so that they are unlikely
  // to share a coordinate with any vertex of the grid. A room packed so full
  // that no try finds a clear place keeps the last try.
  Point_2 ends[2];
  // The source is chosen first and the target after it; the target is checked against the room and
  // obstacles only, not against the source.
  for (Point_2& end : ends) {
    for (int attempt = 0; attempt < 100000; ++attempt) {
      const double x = random.between(0, side);
      const double y = random.between(0, side);
      end = Point_2(x, y);
      if (robot_clear_at(problem, end)) break;
    }
  }
  problem.set_source(ends[0]);
  problem.set_target(ends[1]);
  return problem;
}
