// A member case run as generated code would be: the body of a function Probe
// that builds its sheet and returns what it read, run through Application.Run
// (so through the compatibility layer) on a new workbook, optionally with a
// check of the saved, reopened file (an expression over check_support.bas).
#pragma once

#include "support/engine_environment.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orv::test
{

struct MemberCase {
    const char* name;     // object_member_situation
    const char* code;     // body of Function Probe()
    const char* expected; // Probe's value as text, or "fails: <text the message names>"
    const char* saved;    // a check on the saved, reopened file (check_support.bas), or ""
};

inline std::ostream& operator<<(std::ostream& out, const MemberCase& c)
{
    return out << c.name;
}

// Runs the case in `folder` and records its failures as test failures.
void runMemberCase(const MemberCase& c, const QString& folder);

} // namespace orv::test

// A file's table of member cases as one suite, each case a test by its name.
#define ORV_MEMBER_SUITE(Suite, cases)                                                                       \
    class Suite : public orv::test::EngineTest, public ::testing::WithParamInterface<orv::test::MemberCase>  \
    {                                                                                                        \
    };                                                                                                       \
    TEST_P(Suite, GiveExcelsResult)                                                                          \
    {                                                                                                        \
        orv::test::runMemberCase(GetParam(), dir.path());                                                    \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::ValuesIn(cases),                                       \
                             [](const ::testing::TestParamInfo<orv::test::MemberCase>& info) {               \
                                 return std::string(info.param.name);                                        \
                             })
