// Comb, round, zig-zag, coast and corridor rooms of a chosen vertex count.

#include "bench/large_rooms.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

const double full_turn = 6.28318530717958647692;
// Added to the ends' coordinates so that they share none with a vertex.
const double off_grid = 0.0123456789;

Point_2 point_on_grid(double x, double y) {
  return Point_2(std::round(x * 256) / 256, std::round(y * 256) / 256);
}

// A square of half-side `half` around (x, y), counter-clockwise.
Polygon_2 small_square(double x, double y, double half) {
  Polygon_2 square;
  square.push_back(point_on_grid(x - half, y - half));
  square.push_back(point_on_grid(x + half, y - half));
  square.push_back(point_on_grid(x + half, y + half));
  square.push_back(point_on_grid(x - half, y + half));
  return square;
}

// `count` squares of half side 0.25 on a circle of `radius` about the
// origin, the first a quarter step past angle 0.
std::vector<Polygon_2> squares_on_circle(int count, double radius) {
  std::vector<Polygon_2> squares;
  for (int i = 0; i < count; ++i) {
    const double angle = full_turn * (i + 0.25) / count;
    squares.push_back(small_square(radius * std::cos(angle),
                                   radius * std::sin(angle), 0.25));
  }
  return squares;
}

void comb(const Generator_options& o, Problem_input& problem) {
  const int teeth = std::max(1, (o.room_vertices - 4) / 4);
  const double height = 3.5, pitch = 3, width = 2, depth = 2;
  const double length = teeth * pitch + 2;
  Polygon_2 room;
  room.push_back(Point_2(0, 0));
  for (int i = 0; i < teeth; ++i) {
    const double left = 1.5 + i * pitch;
    room.push_back(Point_2(left, 0));
    room.push_back(Point_2(left, -depth));
    room.push_back(Point_2(left + width, -depth));
    room.push_back(Point_2(left + width, 0));
  }
  room.push_back(Point_2(length, 0));
  room.push_back(Point_2(length, height));
  room.push_back(Point_2(0, height));
  problem.set_room(room);
  std::vector<Polygon_2> obstacles;
  for (int i = 0; i < o.obstacles; ++i)
    obstacles.push_back(small_square(length * (i + 0.5) / o.obstacles,
                                     height - 0.45, 0.25));
  problem.set_obstacles(obstacles);
  if (o.ends_in_teeth) {
    const double last = 1.5 + (teeth - 1) * pitch;
    problem.set_source(Point_2(1.5 + width / 2 + off_grid, -depth / 2 + off_grid));
    problem.set_target(Point_2(last + width / 2 - off_grid, -depth / 2 + off_grid));
  } else {
    problem.set_source(Point_2(0.75 + off_grid, 1.5 + off_grid));
    problem.set_target(Point_2(length - 0.75 - off_grid, 1.5 - off_grid));
  }
}

void round_room(const Generator_options& o, Problem_input& problem) {
  const int n = std::max(8, o.room_vertices);
  const double radius = std::max(8.0, n / full_turn);
  Polygon_2 room;
  for (int i = 0; i < n; ++i) {
    const double angle = full_turn * i / n;
    room.push_back(point_on_grid(radius * std::cos(angle),
                                 radius * std::sin(angle)));
  }
  problem.set_room(room);
  problem.set_obstacles(squares_on_circle(o.obstacles, 0.6 * radius));
  problem.set_source(Point_2(-radius + 2 + off_grid, off_grid));
  problem.set_target(Point_2(radius - 2 - off_grid, -off_grid));
}

void zigzag(const Generator_options& o, Problem_input& problem) {
  const int segments = std::max(2, o.room_vertices / 2 - 1);
  const double step = 3, half = 1.5;
  // The centre line's vertex j is (j * step, 0 or step).
  auto centre_y = [&](int j) { return (j % 2) * step; };
  Polygon_2 room;
  for (int j = 0; j <= segments; ++j)
    room.push_back(Point_2(j * step, centre_y(j) - half));
  for (int j = segments; j >= 0; --j)
    room.push_back(Point_2(j * step, centre_y(j) + half));
  problem.set_room(room);
  std::vector<Polygon_2> obstacles;
  for (int i = 0; i < o.obstacles; ++i) {
    const int j = std::min(segments - 1, (2 * i + 1) * segments / (2 * o.obstacles));
    const double x = (j + 0.5) * step;
    const double y = (centre_y(j) + centre_y(j + 1)) / 2;
    obstacles.push_back(small_square(x, y + 1.1, 0.2));
  }
  problem.set_obstacles(obstacles);
  // On the centre line of the first and the last segment.
  auto on_centre = [&](int j, double t) {
    return Point_2((j + t) * step,
                   centre_y(j) + t * (centre_y(j + 1) - centre_y(j)));
  };
  problem.set_source(on_centre(0, 0.5 + off_grid));
  problem.set_target(on_centre(segments - 1, 0.5 - off_grid));
}

void coast(const Generator_options& o, Problem_input& problem) {
  const int bays = std::max(4, o.room_vertices / 5);
  const double spacing = 4, half_mouth = 1;
  const double radius = std::max(8.0, bays * spacing / full_turn);
  // Uniform in [low, high) from a seeded engine, turned into doubles by
  // hand so that the room is the same with every standard library.
  std::mt19937 engine(o.seed);
  auto between = [&](double low, double high) {
    return low + (high - low) * (engine() / 4294967296.0);
  };
  // Three headlands and three wide gulfs: the shore's distance from the
  // centre, which every point of the shore sees.
  const double phase = between(0, full_turn);
  auto shore_at = [&](double angle) {
    return radius * (1 + 0.3 * std::sin(3 * angle + phase));
  };
  Polygon_2 room;
  std::vector<double> mouths, depths;
  for (int i = 0; i < bays; ++i) {
    const double angle = full_turn * i / bays;
    const double ux = std::cos(angle), uy = std::sin(angle);  // outwards
    const double tx = -uy, ty = ux;                           // along the shore
    const double mouth = shore_at(angle);
    const double cx = mouth * ux, cy = mouth * uy;
    const double depth = between(1.5, 3.5);
    mouths.push_back(mouth);
    depths.push_back(depth);
    // Counter-clockwise: into the bay along its first side, across its
    // head and back out. The vertices' angles grow all round, so the
    // outline is simple.
    room.push_back(point_on_grid(cx - half_mouth * tx, cy - half_mouth * ty));
    room.push_back(point_on_grid(cx - half_mouth * tx + depth * ux,
                                 cy - half_mouth * ty + depth * uy));
    room.push_back(point_on_grid(cx + half_mouth * tx + depth * ux,
                                 cy + half_mouth * ty + depth * uy));
    room.push_back(point_on_grid(cx + half_mouth * tx, cy + half_mouth * ty));
    const double between_bays = full_turn * (i + 0.5) / bays;
    const double shore = shore_at(between_bays) + between(-0.6, 0.6);
    room.push_back(point_on_grid(shore * std::cos(between_bays),
                                 shore * std::sin(between_bays)));
  }
  problem.set_room(room);
  problem.set_obstacles(squares_on_circle(o.obstacles, 0.4 * radius));
  // Near the heads of the bays at angle 0 and a third of a turn, which do
  // not see each other.
  auto in_bay = [&](int i, double off) {
    const double angle = full_turn * i / bays;
    const double r = mouths[i] + depths[i] - 0.75;
    return Point_2(r * std::cos(angle) + off, r * std::sin(angle) + off);
  };
  problem.set_source(in_bay(0, off_grid));
  problem.set_target(in_bay(bays / 3, -off_grid));
}

// Side rooms of the corridor: strips 1 high reaching from the column (x
// from 0 to 10) out to x = 1000, or to x = -990 on the left, one every 2
// units from y = 1 up, so that walls 1 thick lie between them.
const double column_width = 10, strip_end = 1000;

void corridor(const Generator_options& o, Problem_input& problem) {
  const bool both_sides = o.corridor == Corridor_kind::both_sides;
  const int strips = std::max(1, (o.room_vertices - 4) / (both_sides ? 8 : 4));
  const double top = 2 * strips + 2;
  // Counter-clockwise: up the right side of the column with its strips,
  // then down the left side.
  Polygon_2 room;
  room.push_back(Point_2(0, 0));
  room.push_back(Point_2(column_width, 0));
  for (int i = 0; i < strips; ++i) {
    const double low = 2 * i + 1;
    room.push_back(Point_2(column_width, low));
    room.push_back(Point_2(strip_end, low));
    room.push_back(Point_2(strip_end, low + 1));
    room.push_back(Point_2(column_width, low + 1));
  }
  room.push_back(Point_2(column_width, top));
  room.push_back(Point_2(0, top));
  if (both_sides)
    for (int i = strips - 1; i >= 0; --i) {
      const double low = 2 * i + 1;
      room.push_back(Point_2(0, low + 1));
      room.push_back(Point_2(column_width - strip_end, low + 1));
      room.push_back(Point_2(column_width - strip_end, low));
      room.push_back(Point_2(0, low));
    }
  if (o.corridor == Corridor_kind::touching) {
    // A unit square below and left of (0, 0), which it shares with the
    // column's corner and nothing else.
    room.push_back(Point_2(0, 0));
    room.push_back(Point_2(-1, 0));
    room.push_back(Point_2(-1, -1));
    room.push_back(Point_2(0, -1));
  }
  problem.set_room(room);
  std::vector<Polygon_2> obstacles;
  for (int i = 0; i < o.obstacles; ++i)
    obstacles.push_back(small_square(column_width / 2,
                                     top * (i + 0.5) / o.obstacles, 0.25));
  problem.set_obstacles(obstacles);
  // In the lowest strip, and in the column above the highest wall.
  problem.set_source(Point_2(strip_end / 2 + off_grid, 1.5 + off_grid));
  problem.set_target(Point_2(column_width / 2 - 2 + off_grid, top - 1 + off_grid));
}

}  // namespace

bool is_large_room(Room_shape room) {
  return room == Room_shape::comb || room == Room_shape::round ||
         room == Room_shape::zigzag || room == Room_shape::coast ||
         room == Room_shape::corridor;
}

Problem_input generate_large_room_problem(const Generator_options& options) {
  Problem_input problem;
  Generator_options o = options;
  o.obstacles = std::max(0, o.obstacles);
  switch (o.room) {
    case Room_shape::round: round_room(o, problem); break;
    case Room_shape::zigzag: zigzag(o, problem); break;
    case Room_shape::coast: coast(o, problem); break;
    case Room_shape::corridor: corridor(o, problem); break;
    case Room_shape::comb:
    default: comb(o, problem); break;
  }
  return problem;
}

Polygon_2 staircase(int steps) {
  Polygon_2 p;
  p.push_back(Point_2(0, 0));
  p.push_back(Point_2(0, steps));
  for (int i = 1; i <= steps; ++i) {
    p.push_back(Point_2(-i, steps - i + 1));
    if (i < steps) p.push_back(Point_2(-i, steps - i));
  }
  p.push_back(Point_2(-steps, 0));
  return p;
}

Polygon_2 half_turn(const Polygon_2& p) {
  Polygon_2 turned;
  for (const Point_2& v : p.container())
    turned.push_back(Point_2(-v.x(), -v.y()));
  return turned;
}
