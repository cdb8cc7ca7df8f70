#ifndef GLIDE_PLANNER_KERNEL_H
#define GLIDE_PLANNER_KERNEL_H

// The exact kernel and its light-weight objects. Headers that only need
// points and polygons include this one; the arrangement types live in
// types.h, whose headers are much slower to compile.

#include <CGAL/Cartesian.h>
#include <CGAL/Gmpq.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_with_holes_2.h>

typedef CGAL::Gmpq Number_type;
typedef CGAL::Cartesian<Number_type> Kernel;

typedef Kernel::Point_2 Point_2;
typedef Kernel::Vector_2 Vector_2;
typedef Kernel::Segment_2 Segment_2;
typedef Kernel::Line_2 Line_2;
typedef CGAL::Polygon_2<Kernel> Polygon_2;
typedef CGAL::Polygon_with_holes_2<Kernel> Polygon_with_holes_2;

#endif
