// The free regions' outlines in the obstacles' union: swept in directly, or
// arranged apart and overlaid.

#include "planner/outline_insertion.h"

#include <CGAL/Arr_observer.h>
#include <CGAL/Arr_overlay_2.h>

namespace {

// While it is attached, every face that an insertion splits off takes the
// flag of the face it was split from.
class Split_flag_keeper : public CGAL::Arr_observer<Arrangement_2> {
public:
  explicit Split_flag_keeper(Arrangement_2& arr)
      : CGAL::Arr_observer<Arrangement_2>(arr) {}

  void after_split_face(Face_handle f, Face_handle new_f, bool) override {
    new_f->set_contained(f->contained());
  }
};

// Every face of the overlay takes the flag of the union's face it lies in.
class Union_flag_overlay
    : public CGAL::_Arr_default_overlay_traits_base<Arrangement_2, Arrangement_2,
                                                    Arrangement_2> {
public:
  void create_face(Face_const_handle union_face, Face_const_handle,
                   Face_handle f) const override {
    f->set_contained(union_face->contained());
  }
};

}  // namespace

void insert_outlines(Arrangement_2& arr,
                     const std::vector<Polygon_2>& free_regions) {
  Split_flag_keeper keeper(arr);
  for (const Polygon_2& region : free_regions) {
    const std::vector<Arr_segment_2> edges(region.edges_begin(),
                                           region.edges_end());
    CGAL::insert(arr, edges.begin(), edges.end());
  }
}

void overlay_outlines(const Arrangement_2& union_arr,
                      const std::vector<Polygon_2>& free_regions,
                      Arrangement_2& arr) {
  std::vector<Arr_segment_2> edges;
  for (const Polygon_2& region : free_regions)
    edges.insert(edges.end(), region.edges_begin(), region.edges_end());
  Arrangement_2 outlines;
  CGAL::insert(outlines, edges.begin(), edges.end());
  arr.clear();
  Union_flag_overlay flags;
  CGAL::overlay(union_arr, outlines, arr, flags);
}
