// Random-shortcut smoothing and the shortcut test it relies on.
//
// A shortcut is blocked when the closed segment has a point in common with
// an edge or a vertex of the undecomposed arrangement; a segment that meets
// none lies inside one face, which leaves it free. Walking the segment
// through the arrangement would cost, for every try, a pass over every hole
// of the face it starts in, and walking it through the decomposed cells a
// step for every thin cell it crosses. A box tree over the edges and the
// isolated vertices asks only about what lies close to the segment.

#include "apps/two_robot/smooth_path.h"

#include "apps/two_robot/contact_tree.h"

namespace duoglide {

namespace {

// The box tree over the closed edges and the isolated vertices of `arr`:
// every vertex but an isolated one is the end of an edge.
Contact_tree contact_tree_of(const Arrangement_2& arr) {
  Contact_tree::Contents contents(arr.number_of_edges() +
                                  arr.number_of_isolated_vertices());
  for (auto e = arr.edges_begin(); e != arr.edges_end(); ++e)
    contents.add_segment(e->source()->point(), e->target()->point());
  for (auto v = arr.vertices_begin(); v != arr.vertices_end(); ++v)
    if (v->is_isolated()) contents.add_point(v->point());
  return Contact_tree(std::move(contents));
}

// The points of a path that are still kept, found by their rank among the
// kept ones: a Fenwick tree over the keep flags, so that a try finds its two
// points and drops the ones between them without moving the rest of the
// path (an erase from the middle of the vector would cost the path's length
// for every shortcut taken).
class Kept_points {
public:
  explicit Kept_points(std::size_t n) : counts(n + 1, 0), kept(n, true), left(n) {
    for (std::size_t k = 1; k <= n; ++k) {
      counts[k] += 1;
      const std::size_t parent = k + (k & (~k + 1));
      if (parent <= n) counts[parent] += counts[k];
    }
    top = 1;
    while (top * 2 <= n) top *= 2;
  }

  std::size_t size() const { return left; }

  // The position in the path of the kept point of the given rank (from 0).
  std::size_t position(std::size_t rank) const {
    std::size_t at = 0;
    for (std::size_t step = top; step > 0; step /= 2)
      if (at + step < counts.size() && counts[at + step] <= rank) {
        at += step;
        rank -= counts[at];
      }
    return at;  // one past the last position whose prefix count is <= rank
  }

  void drop(std::size_t position) {
    kept[position] = false;
    --left;
    for (std::size_t k = position + 1; k < counts.size(); k += k & (~k + 1))
      counts[k] -= 1;
  }

  bool is_kept(std::size_t position) const { return kept[position]; }

private:
  std::vector<std::size_t> counts;
  std::vector<bool> kept;
  std::size_t left;
  std::size_t top;
};

}  // namespace

bool shortcut_blocked(const Arrangement_2& arr, const Point_2& p,
                      const Point_2& q) {
  return contact_tree_of(arr).touches(p, q);
}

std::size_t smooth_path(std::vector<Point_2>& path,
                        const Arrangement_2& undecomposed,
                        CGAL::Random& random) {
  if (path.size() < 3) return 0;
  const Contact_tree test = contact_tree_of(undecomposed);
  const std::size_t tries = path.size();
  Kept_points kept(path.size());
  std::size_t k = 0;
  for (; k < tries; ++k) {
    const int m = static_cast<int>(kept.size());
    if (m < 3) break;
    const int i = random.get_int(0, m - 1);
    const int j = random.get_int(i + 1, m);
    const Point_2& p = path[kept.position(i)];
    const Point_2& q = path[kept.position(j)];
    // Equal points close a loop: the robot may as well stay put, and the
    // segment type refuses a segment of zero length.
    const bool shortcut_free = p == q || !test.touches(p, q);
    if (!shortcut_free) continue;
    // From the highest rank down, so that the lower ranks stay put.
    for (int r = j - 1; r > i; --r) kept.drop(kept.position(r));
  }
  std::size_t to = 0;
  for (std::size_t from = 0; from < path.size(); ++from)
    if (kept.is_kept(from)) path[to++] = path[from];
  path.resize(to);
  return k;
}

}  // namespace duoglide
