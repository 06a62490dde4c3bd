// A save repair's answer to one table case, for the tests of the repairs that
// rewrite a part's text.
#pragma once

#include <QByteArray>

#include <optional>

#include <gtest/gtest.h>

namespace orv::test
{

// `saved` is nothing when `expected` is null (the part stays as it was), else
// that text.
inline void expectRepair(const std::optional<QByteArray>& saved, const char* expected)
{
    if (!expected) {
        EXPECT_FALSE(saved.has_value()) << saved->constData();
        return;
    }
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->toStdString(), expected);
}

} // namespace orv::test
