#ifndef GLIDE_TESTS_SUPPORT_REGION_PIECES_H
#define GLIDE_TESTS_SUPPORT_REGION_PIECES_H

// Checks of the convex pieces into which a region drawable splits a polygon.

#include "viewer/drawables.h"

#include <list>
#include <string>
#include <vector>

Number_type total_area(const std::list<Convex_piece>& pieces);

// Empty when the pieces are convex, counter-clockwise and cover exactly the
// area inside `boundary` (either orientation) without overlapping: every
// sample point of a grid over the boundary's box that lies inside it lies
// inside exactly one piece, every one outside lies in none, and the areas
// add up. Otherwise the first fault, described.
std::string coverage_fault(const std::list<Convex_piece>& pieces,
                           const Polygon_2& boundary);

#endif
