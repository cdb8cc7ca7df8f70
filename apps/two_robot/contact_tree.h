#ifndef GLIDE_APPS_TWO_ROBOT_CONTACT_TREE_H
#define GLIDE_APPS_TWO_ROBOT_CONTACT_TREE_H

// A static box tree over closed segments and points, answering exactly
// whether a closed query segment has any point in common with one of them.
//
// Each node holds a box of doubles that encloses the exact coordinates of
// everything below it. A query descends only into the nodes whose box the
// segment may meet: the test of the segment against a box is done in
// interval arithmetic and never drops a box that the exact segment meets.
// Only the segments and points that survive the same filter get an exact
// test. A query therefore costs about the tree's depth plus what lies close
// to the segment, however many edges the whole set holds.

#include "planner/kernel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace duoglide {

class Contact_tree {
public:
  // The closed segments `edges` (each of two distinct points) and the
  // points `points`.
  Contact_tree(const std::vector<Segment_2>& edges,
               const std::vector<Point_2>& points);

  // Or one by one: `reserve`, then `add_segment` and `add_point`, then
  // `build` once before the first query.
  Contact_tree() = default;
  void reserve(std::size_t count);
  void add_segment(const Point_2& a, const Point_2& b);
  void add_point(const Point_2& a) { add_segment(a, a); }
  void build();

  // True when the closed segment pq has a point in common with one of the
  // segments or points. p may equal q (then pq is the point p).
  bool touches(const Point_2& p, const Point_2& q) const;

  std::size_t size() const { return items.size(); }

private:
  // A box of doubles [x_low, x_high] x [y_low, y_high].
  struct Box {
    double x_low, x_high, y_low, y_high;
  };
  // A segment ab, or the point a when a == b, with its coordinates as
  // intervals too, for the filters.
  struct Item {
    Point_2 a, b;
    double a_x[2], a_y[2], b_x[2], b_y[2];  // low, high
  };
  // An item's box and its place in `items`: the tree orders these small
  // records, not the items.
  struct Entry {
    Box box;
    std::size_t item;
  };
  // A leaf holds the entries [begin, end); an inner node (begin == end) has
  // the children `left` and `right`. 32-bit indices keep nodes small (no
  // arrangement in memory has four billion edges).
  struct Node {
    Box box;
    std::uint32_t begin = 0, end = 0;
    std::uint32_t left = 0, right = 0;
  };

  std::size_t build(std::size_t begin, std::size_t end);


  std::vector<Item> items;
  std::vector<Entry> entries;
  std::vector<Node> nodes;
};

}  // namespace duoglide

#endif
