/*
 * Builds a text from the arrangement's vertex, edge and face counts plus two hashes: one over a
 * line per edge (its ends and the contained flags of the faces on both sides), one over a line per
 * bounded face with exactly one outer boundary (its centroid and flag). Each set of lines is
 * sorted before hashing.
 */
#include "bench/arrangement_digest.h"

#include "planner/path_planner_algorithm.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// FNV-1a over the sorted lines: independent of the record order.
std::uint64_t hash_lines(std::vector<std::string> lines) {
  // Sorting first makes equal sets of lines hash alike whatever order the arrangement stores them
  // in.
  std::sort(lines.begin(), lines.end());
  std::uint64_t h = 1469598103934665603ull;
  for (const std::string& line : lines) {
    for (const char c : line) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    // A newline after each line keeps "ab","c" apart from "a","bc".
    h ^= '\n';
    h *= 1099511628211ull;
  }
  return h;
}

std::string hex(std::uint64_t h) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// An edge from its xy-smaller end to the other, with the flag of the face
// on its left and on its right.
std::string edge_line(Halfedge_const_handle h) {
  // Orienting from the xy-smaller end gives an edge the same line whichever of its two halfedges
  // the iterator hands over.
  if (CGAL::compare_xy(h->source()->point(), h->target()->point()) ==
      CGAL::LARGER)
    h = h->twin();
  std::ostringstream out;
  out << h->source()->point() << ' ' << h->target()->point() << ' '
      << h->face()->contained() << h->twin()->face()->contained();
  return out.str();
}

std::string face_line(Face_const_handle f) {
  std::ostringstream out;
  out << Path_planner_algorithm::face_centroid(*f) << ' ' << f->contained();
  return out.str();
}

}  // namespace

std::string arrangement_digest(const Arrangement_2& arr) {
  std::vector<std::string> edges;
  edges.reserve(arr.number_of_edges());
  for (auto e = arr.edges_begin(); e != arr.edges_end(); ++e)
    edges.push_back(edge_line(e));
  std::vector<std::string> faces;
  faces.reserve(arr.number_of_faces());
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f)
    if (!f->is_unbounded() && f->number_of_outer_ccbs() == 1)
      faces.push_back(face_line(f));

  std::ostringstream out;
  out << "vertices " << arr.number_of_vertices() << " edges "
      << arr.number_of_edges() << " faces " << arr.number_of_faces()
      << " edge-hash " << hex(hash_lines(edges)) << " cell-hash "
      << hex(hash_lines(faces));
  return out.str();
}
