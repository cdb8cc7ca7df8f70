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

public:
  // The segments and points of a tree to be, gathered one by one (from an
  // arrangement, say, without a copy of its edges as a vector). A tree is
  // built from them whole: there is no tree that is not built yet, which
  // would answer every query with "touches nothing".
  class Contents {
  public:
    explicit Contents(std::size_t expected_count = 0);
    // The closed segment ab (a != b) or, with add_point, the point a.
    void add_segment(const Point_2& a, const Point_2& b);
    void add_point(const Point_2& a) { add_segment(a, a); }

  private:
    friend class Contact_tree;
    std::vector<Item> items;
    std::vector<Entry> entries;
  };

  // The tree over everything gathered in `contents`.
  explicit Contact_tree(Contents contents);
  // The tree over the closed segments `edges` (each of two distinct points)
  // and the points `points`.
  Contact_tree(const std::vector<Segment_2>& edges,
               const std::vector<Point_2>& points);

  // True when the closed segment pq has a point in common with one of the
  // segments or points. p may equal q (then pq is the point p).
  bool touches(const Point_2& p, const Point_2& q) const;

  std::size_t size() const { return items.size(); }

private:
  // A leaf holds the entries [begin, end); an inner node (begin == end) has
  // the children `left` and `right`. 32-bit indices keep nodes small (no
  // arrangement in memory has four billion edges).
  struct Node {
    Box box;
    std::uint32_t begin = 0, end = 0;
    std::uint32_t left = 0, right = 0;
  };

  // Builds the nodes over all entries, then orders the items as the leaves
  // hold them.
  void build();
  std::size_t build(std::size_t begin, std::size_t end);

  std::vector<Item> items;
  std::vector<Entry> entries;
  std::vector<Node> nodes;
};

}  // namespace duoglide

#endif
