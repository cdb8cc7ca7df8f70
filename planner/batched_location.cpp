// Batched point location with the answers handed back in the order of the
// queries: the sweep reports every distinct point once, in an order of its
// own, so the answers are sorted by point and looked up for each query.

#include "planner/batched_location.h"

#include <CGAL/Arr_batched_point_location.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool xy_smaller(const Point_2& a, const Point_2& b) {
  return CGAL::compare_xy(a, b) == CGAL::SMALLER;
}

}  // namespace

std::vector<Located_feature> locate_in_order(const Arrangement_2& arr,
                                             const std::vector<Point_2>& points) {
  std::vector<Located_feature> features;
  if (points.empty()) return features;
  std::vector<Point_2> distinct = points;
  std::sort(distinct.begin(), distinct.end(), xy_smaller);
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

  typedef std::pair<Point_2, Located_feature> Answer;
  std::vector<Answer> answers;
  answers.reserve(distinct.size());
  CGAL::locate(arr, distinct.begin(), distinct.end(),
               std::back_inserter(answers));
  std::sort(answers.begin(), answers.end(),
            [](const Answer& a, const Answer& b) {
              return xy_smaller(a.first, b.first);
            });

  features.reserve(points.size());
  for (const Point_2& p : points) {
    const auto at = std::lower_bound(
        answers.begin(), answers.end(), p,
        [](const Answer& a, const Point_2& q) { return xy_smaller(a.first, q); });
    CGAL_assertion_msg(at != answers.end() && at->first == p,
                       "a point the sweep did not locate");
    features.push_back(at->second);
  }
  return features;
}
