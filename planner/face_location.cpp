// Locating a point among the faces of the configuration-space arrangement,
// preferring the free side of an edge or vertex it lies on, and the double
// midpoints and vertex means that the roadmap is built from.

#include "planner/face_location.h"

#include "planner/double_means.h"
#include "planner/free_cells.h"

#include <CGAL/Arr_walk_along_line_point_location.h>

#include <algorithm>

namespace {

typedef CGAL::Arr_walk_along_line_point_location<Arrangement_2>
    Walk_point_location;

// A point on an edge: the free side when there is one, else the side that is
// not forbidden, else the twin's side.
Face_const_handle face_beside_edge(Halfedge_const_handle h) {
  if (is_free(h->face())) return h->face();
  if (is_free(h->twin()->face())) return h->twin()->face();
  if (!h->face()->contained()) return h->face();
  return h->twin()->face();
}

// A point on a vertex: the face around an isolated vertex; else a free face
// among those incident to the vertex, else the face of one incident
// halfedge.
Face_const_handle face_at_vertex(Vertex_const_handle v) {
  if (v->is_isolated()) return v->face();
  const Arrangement_2::Halfedge_around_vertex_const_circulator first =
      v->incident_halfedges();
  Arrangement_2::Halfedge_around_vertex_const_circulator h = first;
  do {
    if (is_free(h->face())) return h->face();
  } while (++h != first);
  return first->face();
}

Point_2 exact_point(double x, double y) { return Point_2(x, y); }

void add_face_once(Face_const_handle f,
                   std::vector<Face_const_handle>& faces) {
  if (std::find(faces.begin(), faces.end(), f) == faces.end())
    faces.push_back(f);
}

}  // namespace

std::vector<Face_const_handle> faces_holding(const Arrangement_2& arr,
                                             const Point_2& p) {
  const Walk_point_location locator(arr);
  const auto located = locator.locate(p);
  if (const Face_const_handle* f = boost::get<Face_const_handle>(&located))
    return {*f};
  std::vector<Face_const_handle> faces;
  if (const Halfedge_const_handle* h =
          boost::get<Halfedge_const_handle>(&located)) {
    faces.push_back(face_beside_edge(*h));
    add_face_once((*h)->face(), faces);
    add_face_once((*h)->twin()->face(), faces);
    return faces;
  }
  const Vertex_const_handle* v = boost::get<Vertex_const_handle>(&located);
  CGAL_assertion_msg(v != nullptr, "Invalid object.");
  faces.push_back(face_at_vertex(*v));
  if ((*v)->is_isolated()) return faces;
  const Arrangement_2::Halfedge_around_vertex_const_circulator first =
      (*v)->incident_halfedges();
  Arrangement_2::Halfedge_around_vertex_const_circulator h = first;
  do {
    add_face_once(h->face(), faces);
  } while (++h != first);
  return faces;
}

Face_const_handle locate_free_face(const Arrangement_2& arr,
                                   const Point_2& p) {
  const Walk_point_location locator(arr);
  const auto located = locator.locate(p);
  if (const Face_const_handle* f = boost::get<Face_const_handle>(&located))
    return *f;
  if (const Halfedge_const_handle* h =
          boost::get<Halfedge_const_handle>(&located))
    return face_beside_edge(*h);
  const Vertex_const_handle* v = boost::get<Vertex_const_handle>(&located);
  CGAL_assertion_msg(v != nullptr, "Invalid object.");
  return face_at_vertex(*v);
}

Face_handle non_const_face(Face_const_handle f) {
  // A handle is a thin wrapper of the record's address; the arrangement's
  // own conversion does no more than this cast.
  return Face_handle(const_cast<Arrangement_2::Face*>(&*f));
}

Point_2 edge_midpoint(const Arrangement_2::Halfedge& h) {
  const double xs = CGAL::to_double(h.source()->point().x());
  const double ys = CGAL::to_double(h.source()->point().y());
  const double xt = CGAL::to_double(h.target()->point().x());
  const double yt = CGAL::to_double(h.target()->point().y());
  return exact_point((xs + xt) / 2.0, (ys + yt) / 2.0);
}

Point_2 face_centroid(const Arrangement_2::Face& f) {
  double sx = 0;
  double sy = 0;
  int n = 0;
  const Arrangement_2::Ccb_halfedge_const_circulator first = f.outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    sx += CGAL::to_double(h->source()->point().x());
    sy += CGAL::to_double(h->source()->point().y());
    ++n;
  } while (++h != first);
  return exact_point(sx / n, sy / n);
}
