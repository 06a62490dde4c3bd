/*
 * Runs three text checks against fixed tables of inputs and expected verdicts. Each case pairs a
 * text with the answer it should get, and GoogleTest turns it into a test of its own, so one
 * failing input does not hide the others. To cover a new input, add a case to the table of the
 * matching suite; the test bodies stay as they are.
 */
#include "tool/utility/validators.h"

#include <gtest/gtest.h>

namespace
{

struct CheckCase {
    QString text;
    bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << '"' << c.text.toStdString() << "\" -> " << c.valid;
}

class IsValidEmail : public ::testing::TestWithParam<CheckCase>
{
};
class IsValidPassword : public ::testing::TestWithParam<CheckCase>
{
};
class IsValidPhone : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(IsValidEmail, Checks)
{
    EXPECT_EQ(orv::is_valid_email(GetParam().text), GetParam().valid);
}
TEST_P(IsValidPassword, Checks)
{
    EXPECT_EQ(orv::is_valid_password(GetParam().text), GetParam().valid);
}
TEST_P(IsValidPhone, Checks)
{
    EXPECT_EQ(orv::is_valid_phone(GetParam().text), GetParam().valid);
}

// A space before the address or a newline after it makes it invalid, so the email check does not
// trim as the phone check does. The last label needs at least two letters: "c" is too short and
// "c0m" holds a digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidEmail,
    ::testing::Values(CheckCase{"li.wei+news@mail.example.com.cn", true}, CheckCase{"a_b%c-d@x-y.io", true},
                      CheckCase{"user@example.c", false}, CheckCase{"user name@example.com", false},
                      CheckCase{"usér@example.com", false}, CheckCase{"user@exämple.com", false},
                      CheckCase{"user@example.com\n", false}, CheckCase{" user@example.com", false},
                      CheckCase{"userexample.com", false}, CheckCase{"@example.com", false},
                      CheckCase{"user@example.c0m", false}, CheckCase{"", false}));

// "abc1234" has a letter and a digit and fails on length alone, with 7 characters. Spaces count
// towards the 8. Five faces plus "a1" are 7 code points but 12 UTF-16 units, so a check on
// QString::size() would wrongly accept them.
INSTANTIATE_TEST_SUITE_P(Cases, IsValidPassword,
                         ::testing::Values(CheckCase{"abc1234", false}, CheckCase{"abcdefgh", false},
                                           CheckCase{"12345678", false}, CheckCase{"abcdefg1", true},
                                           CheckCase{"  a 1 ! ", true}, CheckCase{"密码密码密码a1", true},
                                           // Eight code points, though more UTF-16 units.
                                           CheckCase{"😀😀😀😀😀😀a1", true}, CheckCase{"😀😀😀😀😀a1", false},
                                           CheckCase{"密码密码密码密码", false}, CheckCase{"", false}));

INSTANTIATE_TEST_SUITE_P(Cases, IsValidPhone,
                         ::testing::Values(CheckCase{"13812345678", true},
                                           CheckCase{" 19912345678\t\n", true},
                                           CheckCase{"1381234567", false}, CheckCase{"138123456789", false},
                                           CheckCase{"12812345678", false}, CheckCase{"10812345678", false},
                                           CheckCase{"23812345678", false}, CheckCase{"138 1234 5678", false},
                                           CheckCase{"", false}, CheckCase{"   ", false}));

} // namespace
