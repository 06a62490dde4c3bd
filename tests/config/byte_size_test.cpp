/*
 * Checks the size estimate for JSON values against sums of own sizes, so that no test depends on a
 * fixed number of bytes.
 */
#include "tool/utility/byte_size.h"

#include <gtest/gtest.h>

using orv::Json;

TEST(ByteSize, MapCountsItsKeysButNotWhatTheyMapTo)
{
    const Json long_list = Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Json map = {{"k", long_list}};
    // The ten-element list must add nothing to the total, since a map counts itself and its keys
    // only.
    EXPECT_EQ(orv::get_byte_size(map), orv::own_byte_size(map) + orv::own_byte_size(Json("k")));
}

TEST(ByteSize, ListAddsTheOwnSizesOfItsTexts)
{
    const Json list = Json::array({"alpha", "beta"});
    EXPECT_EQ(orv::get_byte_size(list),
              orv::own_byte_size(list) + orv::own_byte_size(Json("alpha")) + orv::own_byte_size(Json("beta")));
}

TEST(ByteSize, NestedListsAreCountedRecursivelyAndLongerTextIsBigger)
{
    const Json inner = Json::array({"x"});
    const Json outer = Json::array({inner});
    // The inner list enters with its full size, including its text, not just its own size.
    EXPECT_EQ(orv::get_byte_size(outer), orv::own_byte_size(outer) + orv::get_byte_size(inner));
    EXPECT_LT(orv::get_byte_size(Json("a")), orv::get_byte_size(Json("abcdef")));
}
