#ifndef GLIDE_PLANNER_DIRECTION_ORDER_H
#define GLIDE_PLANNER_DIRECTION_ORDER_H

// Directions ordered by their angle from the positive x-axis, exactly.

#include "planner/kernel.h"

// Half-turn of a direction: 0 from the positive x-axis up to the negative
// one, 1 from there on round. With the orientation test within a half it
// orders directions by angle.
inline int half_turn_of(const Vector_2& d) {
  return d.y() > 0 || (d.y() == 0 && d.x() > 0) ? 0 : 1;
}

// Whether the angle of `a`, in [0, 2 pi) from the positive x-axis, is
// smaller than that of `b`. Directions of one angle compare equal.
inline bool angle_less(const Vector_2& a, const Vector_2& b) {
  const int ha = half_turn_of(a), hb = half_turn_of(b);
  if (ha != hb) return ha < hb;
  return CGAL::orientation(a, b) == CGAL::LEFT_TURN;
}

#endif
