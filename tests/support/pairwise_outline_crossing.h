#ifndef GLIDE_TESTS_SUPPORT_PAIRWISE_OUTLINE_CROSSING_H
#define GLIDE_TESTS_SUPPORT_PAIRWISE_OUTLINE_CROSSING_H

// The crossing of a closed outline found pair by pair: every two edges
// whose x-ranges overlap are tested against each other. The room check
// did so before it swept the outline; the tests hold the sweep against it.

#include "planner/outline_crossing.h"

Outline_crossing find_outline_crossing_by_pairs(const Polygon_2& outline);

#endif
