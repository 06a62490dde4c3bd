/*
 * Checks the ordering of dotted version texts and the error raised for malformed ones. Valid pairs
 * are compared in both directions against an exact -1, 0 or 1, while malformed texts must throw
 * from either argument position.
 */
#include "tool/utility/version_compare.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

struct VersionCase {
    QString first;
    QString second;
    int expected;
};

class CompareVersions : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(CompareVersions, OrdersPartsAsNumbers)
{
    const VersionCase& c = GetParam();
    EXPECT_EQ(orv::compare_versions(c.first, c.second), c.expected);
    // Swapping the arguments must flip the sign; an expected 0 stays 0.
    EXPECT_EQ(orv::compare_versions(c.second, c.first), -c.expected);
}

// Missing parts count as zero, so "1.2" equals "1.2.0", and "1.-1" is below "1" because -1 is less
// than the implied 0. Spaces around a part, a sign and leading zeros are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareVersions,
    ::testing::Values(VersionCase{"1.2", "1.2.0", 0}, VersionCase{"1.2.0.1", "1.2", 1},
                      VersionCase{"2", "10", -1}, VersionCase{"1.10", "1.9", 1},
                      VersionCase{"0.8.10", "0.8.8", 1}, VersionCase{"0.8.8", "0.8.8", 0},
                      VersionCase{" 1 .+2", "1.2", 0}, VersionCase{"1.-1", "1", -1},
                      VersionCase{"1.007", "1.7", 0}, VersionCase{"-0", "0", 0},
                      // Beyond 64 bits still compares exactly.
                      VersionCase{"1.99999999999999999999", "1.99999999999999999998", 1}));

class CompareVersionsInvalid : public ::testing::TestWithParam<QString>
{
};

TEST_P(CompareVersionsInvalid, FailsWithoutAResult)
{
    EXPECT_THROW(orv::compare_versions(GetParam(), QStringLiteral("1.0")), std::invalid_argument);
    EXPECT_THROW(orv::compare_versions(QStringLiteral("1.0"), GetParam()), std::invalid_argument);
}

// "1..2", "1.2." and "" each contain an empty part. "1.2 3" has its space inside a part, where it
// is not ignored.
INSTANTIATE_TEST_SUITE_P(Cases, CompareVersionsInvalid,
                         ::testing::Values("1..2", "1.2.", "", "v1.2", "1.2b", "1.2 3", "1_0.2", "+"));

// The parameterised suite is registered as Cases/CompareVersions, so this plain suite of the same
// name does not clash with it.
TEST(CompareVersions, ErrorNamesThePart)
{
    try {
        orv::compare_versions(QStringLiteral("1.2b"), QStringLiteral("1.2"));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // The message quotes only the part that failed, not the whole version.
        EXPECT_STREQ(error.what(), "invalid literal for int() with base 10: '2b'");
    }
}

} // namespace
