#ifndef GLIDE_PLANNER_DOUBLE_POINTS_H
#define GLIDE_PLANNER_DOUBLE_POINTS_H

// Points with double coordinates in a cell of the decomposition, or on or
// beside the side that two cells share: the choices from which a path of
// doubles is made where the planned points are no doubles or their doubles
// would break a leg.

#include "planner/types.h"

#include <vector>

// Double points of the closed convex cell `f`, the most central first:
// the double nearest to `planned`, the cell's vertex mean in doubles, the
// doubles around its exact vertex mean, then on vertical lines spread over
// the cell's width, the doubles around the middle of the cell's height
// there and the ones just inside its top and bottom. Each point once.
std::vector<Point_2> doubles_in_cell(Face_const_handle f, const Point_2& planned);

// Double points on the segment `side` that the cells `before` and `after`
// share, or beside it in one of the two closed cells: the double nearest to
// `planned`, the side's midpoint in doubles, doubles on the side spread
// along it, then the doubles around points spread along it that lie in
// either cell. Each point once.
std::vector<Point_2> doubles_at_side(const Segment_2& side,
                                     const Point_2& planned,
                                     Face_const_handle before,
                                     Face_const_handle after);

#endif
