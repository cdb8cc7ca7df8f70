#ifndef GLIDE_PLANNER_DISJOINT_SETS_H
#define GLIDE_PLANNER_DISJOINT_SETS_H

// Disjoint sets of an arrangement's records (its vertices or its faces),
// known by their addresses: union by size with path halving, so that a run
// of joins and finds costs nearly linear time.

#include <cstddef>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

class Disjoint_sets {
public:
  // One set for each record in [first, last).
  template <class Iterator>
  Disjoint_sets(Iterator first, Iterator last) {
    for (; first != last; ++first) index.emplace(&*first, index.size());
    parent.resize(index.size());
    std::iota(parent.begin(), parent.end(), std::size_t(0));
    size.assign(index.size(), 1);
  }

  // The number of records.
  std::size_t records() const { return parent.size(); }

  // The set of a record, as a number below records().
  template <class Handle>
  std::size_t find(Handle h) {
    return root(index.at(&*h));
  }

  template <class Handle>
  std::size_t size_of(Handle h) {
    return size[find(h)];
  }

  // False when the two are in one set already.
  template <class Handle>
  bool join(Handle a, Handle b) {
    std::size_t ra = find(a), rb = find(b);
    if (ra == rb) return false;
    if (size[ra] < size[rb]) std::swap(ra, rb);
    parent[rb] = ra;
    size[ra] += size[rb];
    return true;
  }

private:
  std::size_t root(std::size_t i) {
    while (parent[i] != i) {
      parent[i] = parent[parent[i]];
      i = parent[i];
    }
    return i;
  }

  std::unordered_map<const void*, std::size_t> index;
  std::vector<std::size_t> parent;
  std::vector<std::size_t> size;
};

#endif
