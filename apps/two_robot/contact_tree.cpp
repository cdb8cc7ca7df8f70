// The box tree of the exact contact test between a closed segment and a set
// of closed segments and points.

#include "apps/two_robot/contact_tree.h"

#include <CGAL/FPU.h>
#include <CGAL/Interval_nt.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace duoglide {

namespace {

// Needs the rounding mode that CGAL::Protect_FPU_rounding sets.
typedef CGAL::Interval_nt<false> Interval;

// At most this many items per leaf.
const std::size_t leaf_size = 4;

// The filters: a sign that is certain, or none.
bool surely_positive(const Interval& v) { return v.inf() > 0; }
bool surely_negative(const Interval& v) { return v.sup() < 0; }

// Twice the signed area of the triangle (o, o + d, r): positive when r lies
// left of the directed line through o along d.
Interval side(const Interval& o_x, const Interval& o_y, const Interval& d_x,
              const Interval& d_y, const Interval& r_x, const Interval& r_y) {
  return d_x * (r_y - o_y) - d_y * (r_x - o_x);
}

// Both values surely of one strict sign.
bool surely_same_side(const Interval& u, const Interval& v) {
  return (surely_positive(u) && surely_positive(v)) ||
         (surely_negative(u) && surely_negative(v));
}

// An interval of doubles around the rational x. The library's conversion
// truncates towards zero, so x lies within one step of the double it gives
// (also when that is zero or an infinity); one step either way is cheaper
// than rounding outwards exactly, and only a little wider.
void enclose(const Number_type& x, double interval[2]) {
  const double d = CGAL::to_double(x);
  interval[0] = std::nextafter(d, -std::numeric_limits<double>::infinity());
  interval[1] = std::nextafter(d, std::numeric_limits<double>::infinity());
}

// Surely of two opposite strict signs.
bool surely_opposite(const Interval& u, const Interval& v) {
  return (surely_positive(u) && surely_negative(v)) ||
         (surely_negative(u) && surely_positive(v));
}

// The closed segment pq (p may equal q) and the point a, exactly.
bool segment_has_point(const Point_2& p, const Point_2& q, const Point_2& a) {
  if (p == q) return a == p;
  return CGAL::collinear(p, q, a) &&
         CGAL::collinear_are_ordered_along_line(p, a, q);
}

}  // namespace

Contact_tree::Contents::Contents(std::size_t expected_count) {
  items.reserve(expected_count);
  entries.reserve(expected_count);
}

void Contact_tree::Contents::add_segment(const Point_2& a, const Point_2& b) {
  Item item;
  item.a = a;
  item.b = b;
  enclose(a.x(), item.a_x);
  enclose(a.y(), item.a_y);
  enclose(b.x(), item.b_x);
  enclose(b.y(), item.b_y);
  const Box box{std::min(item.a_x[0], item.b_x[0]),
                std::max(item.a_x[1], item.b_x[1]),
                std::min(item.a_y[0], item.b_y[0]),
                std::max(item.a_y[1], item.b_y[1])};
  entries.push_back(Entry{box, items.size()});
  items.push_back(std::move(item));
}

Contact_tree::Contact_tree(Contents contents)
    : items(std::move(contents.items)), entries(std::move(contents.entries)) {
  build();
}

namespace {

Contact_tree::Contents contents_of(const std::vector<Segment_2>& edges,
                                   const std::vector<Point_2>& points) {
  Contact_tree::Contents contents(edges.size() + points.size());
  for (const Segment_2& e : edges) contents.add_segment(e.source(), e.target());
  for (const Point_2& a : points) contents.add_point(a);
  return contents;
}

}  // namespace

Contact_tree::Contact_tree(const std::vector<Segment_2>& edges,
                           const std::vector<Point_2>& points)
    : Contact_tree(contents_of(edges, points)) {}

void Contact_tree::build() {
  nodes.clear();
  if (entries.empty()) return;
  nodes.reserve(2 * (entries.size() / leaf_size + 1));
  build(0, entries.size());
  // The items in the leaves' order, so that a leaf's items lie together.
  std::vector<Item> ordered;
  ordered.reserve(items.size());
  for (Entry& e : entries) {
    ordered.push_back(std::move(items[e.item]));
    e.item = ordered.size() - 1;
  }
  items.swap(ordered);
}

// Splits the entries [begin, end) at the median of their boxes' centres
// along the longer side of their common box; returns the node's index. The
// root is node 0.
std::size_t Contact_tree::build(std::size_t begin, std::size_t end) {
  Box box = entries[begin].box;
  for (std::size_t k = begin + 1; k < end; ++k) {
    const Box& b = entries[k].box;
    box.x_low = std::min(box.x_low, b.x_low);
    box.x_high = std::max(box.x_high, b.x_high);
    box.y_low = std::min(box.y_low, b.y_low);
    box.y_high = std::max(box.y_high, b.y_high);
  }
  const std::size_t index = nodes.size();
  nodes.push_back(Node());
  nodes[index].box = box;
  if (end - begin <= leaf_size) {
    nodes[index].begin = static_cast<std::uint32_t>(begin);
    nodes[index].end = static_cast<std::uint32_t>(end);
    return index;
  }
  const bool along_x = box.x_high - box.x_low >= box.y_high - box.y_low;
  const std::size_t middle = begin + (end - begin) / 2;
  std::nth_element(entries.begin() + begin, entries.begin() + middle,
                   entries.begin() + end, [along_x](const Entry& u, const Entry& v) {
                     return along_x ? u.box.x_low + u.box.x_high <
                                          v.box.x_low + v.box.x_high
                                    : u.box.y_low + u.box.y_high <
                                          v.box.y_low + v.box.y_high;
                   });
  const std::size_t left = build(begin, middle);
  const std::size_t right = build(middle, end);
  nodes[index].left = static_cast<std::uint32_t>(left);
  nodes[index].right = static_cast<std::uint32_t>(right);
  return index;
}

bool Contact_tree::touches(const Point_2& p, const Point_2& q) const {
  if (nodes.empty()) return false;
  double px[2], py[2], qx[2], qy[2];
  enclose(p.x(), px);
  enclose(p.y(), py);
  enclose(q.x(), qx);
  enclose(q.y(), qy);
  const Box query{std::min(px[0], qx[0]), std::max(px[1], qx[1]),
                  std::min(py[0], qy[0]), std::max(py[1], qy[1])};

  CGAL::Protect_FPU_rounding<true> upward;
  const Interval p_x(px[0], px[1]), p_y(py[0], py[1]), q_x(qx[0], qx[1]),
      q_y(qy[0], qy[1]);
  const Interval d_x = q_x - p_x, d_y = q_y - p_y;

  // Whether the segment may meet the box: the boxes overlap, and the box's
  // corners are not all surely on one side of the segment's line (the
  // separating axes of a segment and a box).
  auto may_meet = [&](const Box& b) {
    if (b.x_high < query.x_low || query.x_high < b.x_low ||
        b.y_high < query.y_low || query.y_high < b.y_low)
      return false;
    const Interval s1 = side(p_x, p_y, d_x, d_y, Interval(b.x_low), Interval(b.y_low));
    const Interval s2 = side(p_x, p_y, d_x, d_y, Interval(b.x_high), Interval(b.y_low));
    const Interval s3 = side(p_x, p_y, d_x, d_y, Interval(b.x_low), Interval(b.y_high));
    const Interval s4 = side(p_x, p_y, d_x, d_y, Interval(b.x_high), Interval(b.y_high));
    return !(surely_same_side(s1, s2) && surely_same_side(s3, s4) &&
             surely_same_side(s1, s3));
  };

  // The item surely misses the segment, or surely crosses it, by the
  // orientations of its ends with respect to the segment and of the
  // segment's ends with respect to it; otherwise (contacts at an end or
  // along a line, or too close to tell) the exact test decides.
  auto touches_item = [&](const Item& item) {
    const Interval a_x(item.a_x[0], item.a_x[1]), a_y(item.a_y[0], item.a_y[1]);
    const Interval b_x(item.b_x[0], item.b_x[1]), b_y(item.b_y[0], item.b_y[1]);
    const Interval a_side = side(p_x, p_y, d_x, d_y, a_x, a_y);
    const Interval b_side = side(p_x, p_y, d_x, d_y, b_x, b_y);
    if (surely_same_side(a_side, b_side)) return false;
    const Interval e_x = b_x - a_x, e_y = b_y - a_y;
    const Interval p_side = side(a_x, a_y, e_x, e_y, p_x, p_y);
    const Interval q_side = side(a_x, a_y, e_x, e_y, q_x, q_y);
    if (surely_same_side(p_side, q_side)) return false;
    // Each segment's ends strictly on the two sides of the other's line:
    // they cross at a point inside both.
    if (surely_opposite(a_side, b_side) && surely_opposite(p_side, q_side))
      return true;
    // Exact rationals need no rounding mode; the default one is restored
    // for them all the same.
    CGAL::Protect_FPU_rounding<true> nearest(CGAL_FE_TONEAREST);
    if (item.a == item.b) return segment_has_point(p, q, item.a);
    if (p == q) return segment_has_point(item.a, item.b, p);
    return CGAL::do_intersect(Segment_2(item.a, item.b), Segment_2(p, q));
  };

  // Depth first; the tree is balanced, so its depth is about log2 of its
  // size and the stack never holds more than one entry per level plus one.
  std::array<std::size_t, 128> stack;
  std::size_t top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes[stack[--top]];
    if (!may_meet(node.box)) continue;
    if (node.begin != node.end) {
      for (std::size_t k = node.begin; k < node.end; ++k)
        if (may_meet(entries[k].box) && touches_item(items[entries[k].item]))
          return true;
      continue;
    }
    stack[top++] = node.right;
    stack[top++] = node.left;
  }
  return false;
}

}  // namespace duoglide
