#include "controller/excel_ops/range_dict.h"

#include <gtest/gtest.h>

namespace
{

using namespace orv;

TEST(RangeDict, ConvertsValuesAsTheStatisticsNeed)
{
    const std::vector<std::vector<QVariant>> rows{
        {QStringLiteral("name"), QStringLiteral("value")},
        {QStringLiteral("label"), 3.0},
        {QStringLiteral("label2"), 0.25},
        {QStringLiteral("label3"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {QStringLiteral("label4"), QStringLiteral("2024-03-05")},
        {QStringLiteral("label5"), QStringLiteral("2024-03-05 00:00:00")},
        {QStringLiteral("label6"), QStringLiteral("5 items")},
        {QStringLiteral("label7"), 0.1},
        {QStringLiteral("label8"), QDateTime(QDate(2024, 3, 5), QTime(8, 1, 2))},
        {QStringLiteral("label9"), QStringLiteral("2024-3-5 8:01:02")},
        {QStringLiteral("empty"), QVariant()},
        {QVariant(), 4.0},
        {2023.0, true},
        {QStringLiteral("short")},
        {QStringLiteral("label"), 4.0},
    };
    const RangeDict dict = rows_to_dict(rows);
    EXPECT_EQ(*dict.find(QStringLiteral("label")), DictValue(4LL)); // a later row replaces
    EXPECT_EQ(*dict.find(QStringLiteral("label2")), DictValue(Decimal{QStringLiteral("0.25")}));
    EXPECT_EQ(*dict.find(QStringLiteral("label3")), DictValue(QDate(2024, 3, 5)));
    EXPECT_EQ(*dict.find(QStringLiteral("label4")), DictValue(QDate(2024, 3, 5)));
    EXPECT_EQ(*dict.find(QStringLiteral("label5")), DictValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    EXPECT_EQ(*dict.find(QStringLiteral("label6")), DictValue(QStringLiteral("5 items")));
    EXPECT_EQ(*dict.find(QStringLiteral("label7")), DictValue(Decimal{QStringLiteral("0.1")}));
    EXPECT_EQ(*dict.find(QStringLiteral("label8")), DictValue(QDateTime(QDate(2024, 3, 5), QTime(8, 1, 2))));
    EXPECT_EQ(*dict.find(QStringLiteral("label9")), DictValue(QDateTime(QDate(2024, 3, 5), QTime(8, 1, 2))));
    EXPECT_EQ(*dict.find(QStringLiteral("2023.0")), DictValue(true));
    EXPECT_EQ(dict.find(QStringLiteral("empty")), nullptr);
    EXPECT_EQ(dict.find(QStringLiteral("name")), nullptr);
    EXPECT_EQ(dict.find(QStringLiteral("short")), nullptr);
    EXPECT_EQ(dict.items().front().first, QStringLiteral("label")); // first-entry order
    EXPECT_EQ(dict.size(), 10u);
}

TEST(RangeDict, KeyTexts)
{
    EXPECT_EQ(range_key_text(2023.0), QStringLiteral("2023.0"));
    EXPECT_EQ(range_key_text(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(range_key_text(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))),
              QStringLiteral("2024-01-02 03:04:05"));
    EXPECT_EQ(range_key_text(QStringLiteral("k")), QStringLiteral("k"));
}

} // namespace
