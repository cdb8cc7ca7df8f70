// Corridors with side rooms, counter-clockwise from the origin.

#include "bench/side_room_corridors.h"

Polygon_2 side_room_corridor(int strips, bool both_sides, bool pocket) {
  Polygon_2 p;
  auto add = [&p](double x, double y) { p.push_back(Point_2(x, y)); };
  add(0, 0);
  add(10, 0);
  for (int k = 0; k < strips; ++k) {
    const double low = 2 * k + 1, high = 2 * k + 2;
    add(10, low);
    add(1000, low);
    add(1000, high);
    add(10, high);
  }
  const double top = 2 * strips + 1;
  add(10, top);
  add(0, top);
  // Left strips go from the top down to keep the outline counter-clockwise; with one side the loop
  // starts at -1 and adds none.
  for (int k = both_sides ? strips - 1 : -1; k >= 0; --k) {
    const double low = 2 * k + 1, high = 2 * k + 2;
    add(0, high);
    add(-990, high);
    add(-990, low);
    add(0, low);
  }
  // The pocket ends back at (0, 0), the first vertex, so the outline meets itself there.
  if (pocket) {
    add(0, 0);
    add(-1, 0);
    add(-1, -1);
    add(0, -1);
  }
  return p;
}
