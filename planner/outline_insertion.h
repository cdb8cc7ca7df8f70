#ifndef GLIDE_PLANNER_OUTLINE_INSERTION_H
#define GLIDE_PLANNER_OUTLINE_INSERTION_H

// Two ways of putting the free regions' outlines into the arrangement of
// the configuration-space obstacles' union. Both give the same edges, and
// every face the flag of the union's face it lies in (a piece cut off a
// configuration-space obstacle stays forbidden, a piece cut off free space
// stays free); they differ in the faces' boundary starts and in time.

#include "planner/types.h"

#include <vector>

// Each region's edges swept into `arr` with one aggregated insertion. Each
// piece of an outline that joins the part already swept relinks that whole
// part: quadratic in the outline's length, quickest for short outlines.
void insert_outlines(Arrangement_2& arr,
                     const std::vector<Polygon_2>& free_regions);

// The outlines swept into an arrangement of their own, which is then
// overlaid with `union_arr` into `arr` (emptied first): O(n log n) in
// both sizes and their crossings.
void overlay_outlines(const Arrangement_2& union_arr,
                      const std::vector<Polygon_2>& free_regions,
                      Arrangement_2& arr);

#endif
