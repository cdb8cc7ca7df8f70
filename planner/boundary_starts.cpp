#include "planner/boundary_starts.h"

#include <CGAL/Arr_accessor.h>

#include <unordered_map>

namespace {

typedef CGAL::Arr_accessor<Arrangement_2>::Dcel_halfedge Dcel_halfedge;

// Makes `h` the start of the outer boundary it lies on.
void start_boundary_at(Halfedge_handle h) {
  Dcel_halfedge* record = &*h;
  record->outer_ccb()->set_halfedge(record);
}

}  // namespace

void restore_boundary_starts(
    Arrangement_2& /*arr*/,
    const std::vector<std::pair<Halfedge_handle, std::size_t>>& wall_ranks) {
  std::unordered_map<const void*, std::size_t> rank_of;
  rank_of.reserve(wall_ranks.size());
  for (const auto& wall : wall_ranks) rank_of[&*wall.first] = wall.second;

  // Each face once: from each wall halfedge on an outer boundary, the face
  // it bounds.
  std::unordered_map<const void*, Halfedge_handle> last_wall;
  last_wall.reserve(wall_ranks.size());
  for (const auto& wall : wall_ranks) {
    const Halfedge_handle h = wall.first;
    if (h->is_on_inner_ccb()) continue;
    const Face_handle f = h->face();
    if (f->is_unbounded()) continue;
    auto found = last_wall.find(&*f);
    if (found == last_wall.end())
      last_wall.emplace(&*f, h);
    else if (rank_of[&*found->second] < wall.second)
      found->second = h;
  }
  for (const auto& face : last_wall) start_boundary_at(face.second);
}
