// Planning results held against a stored record: for generated problems of
// every robot and room shape and for every problem file of the tests and the
// examples that reads cleanly, the decomposed arrangement (as a digest of its
// edges, face flags and cell means), the path and the smoothed path, point
// for point as exact rationals, and the messages of the run. The cases and
// their records are in tests/support/reference_cases.h.
//
// The record, fixtures/reference_paths.txt, is rewritten on purpose only,
// by scripts/record-reference-paths.sh (tests/README.md says when).

#include "bench/result_record.h"
#include "tests/support/reference_cases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const reference_file = GLIDE_FIXTURES "/reference_paths.txt";

std::vector<Reference_case> all_cases() {
  return reference_cases(GLIDE_FIXTURES, GLIDE_EXAMPLES);
}

// The stored records, by case name.
const std::map<std::string, std::string>& stored_records() {
  static const std::map<std::string, std::string> records = [] {
    std::ifstream in(reference_file);
    return read_records(in, "case ");
  }();
  return records;
}

class ReferencePathsTest : public ::testing::TestWithParam<Reference_case> {};

TEST_P(ReferencePathsTest, PlansExactlyAsRecorded) {
  const Reference_case& c = GetParam();
  const auto& records = stored_records();
  const auto found = records.find(c.name);
  // A problem file added after the record was written has no record yet.
  if (found == records.end() && !c.generated)
    GTEST_SKIP() << "no record for " << c.name << " yet";
  ASSERT_NE(found, records.end()) << "no record for " << c.name << " in "
                                  << reference_file;
  const std::string actual = case_record(c);
  EXPECT_EQ(first_difference(found->second, actual), "");
}

std::string case_name(const ::testing::TestParamInfo<Reference_case>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferencePathsTest,
                         ::testing::ValuesIn(all_cases()), case_name);

// Every record belongs to a case of the list, so that no case drops out of
// the comparison unnoticed (a renamed or lost file, a changed case list).
TEST(ReferencePaths, EveryRecordHasItsCase) {
  std::set<std::string> names;
  for (const Reference_case& c : all_cases()) names.insert(c.name);
  for (const auto& record : stored_records())
    EXPECT_EQ(names.count(record.first), 1u)
        << "recorded case " << record.first << " is not planned any more";
  EXPECT_FALSE(stored_records().empty()) << "no records in " << reference_file;
}

}  // namespace
