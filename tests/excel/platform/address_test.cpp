#include "platform/excel/address.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/sheet_name.h"
#include "platform/excel/types.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kRows = 1048576;
constexpr int kColumns = 16384;

TEST(ColumnLetters, RoundTrip)
{
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},    {27, "AA"},
                                                 {52, "AZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [number, letters] : cases) {
        EXPECT_EQ(xl::columnLetters(number), QString::fromLatin1(letters));
        EXPECT_EQ(xl::columnNumber(QString::fromLatin1(letters)), number);
    }
    EXPECT_EQ(xl::columnNumber(QStringLiteral("c")), 3);
    EXPECT_EQ(xl::columnNumber(QStringLiteral("A1")), 0);
}

struct AddressCase {
    const char* reference;
    xl::CellBlock block;
};

class ParseAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(ParseAddress, ReadsExcelReferences)
{
    EXPECT_EQ(xl::parseAddress(QString::fromLatin1(GetParam().reference), kRows, kColumns), GetParam().block);
}

INSTANTIATE_TEST_SUITE_P(
    References, ParseAddress,
    ::testing::Values(AddressCase{"A1", {1, 1, 1, 1}}, AddressCase{"$B$7", {7, 2, 7, 2}},
                      AddressCase{"A1:C3", {1, 1, 3, 3}}, AddressCase{"$A$1:$D$20", {1, 1, 20, 4}},
                      AddressCase{"C3:A1", {1, 1, 3, 3}}, AddressCase{"b:b", {1, 2, kRows, 2}},
                      AddressCase{"B:D", {1, 2, kRows, 4}}, AddressCase{"7:7", {7, 1, 7, kColumns}},
                      AddressCase{"$2:$4", {2, 1, 4, kColumns}}));

TEST(ParseAddress, RefusesBadReferences)
{
    for (const char* bad : {"", "A0", "1A", "A1:B", "A:1", "A1:B2:C3", "Sheet1!A1", "XFE1", "A1048577", "c"})
        EXPECT_THROW(xl::parseAddress(QString::fromLatin1(bad), kRows, kColumns), xl::ExcelError) << bad;
}

TEST(FormatAddress, AbsoluteAndRelative)
{
    EXPECT_EQ(xl::formatAddress({1, 1, 20, 4}), QStringLiteral("$A$1:$D$20"));
    EXPECT_EQ(xl::formatAddress({1, 1, 20, 4}, false), QStringLiteral("A1:D20"));
    EXPECT_EQ(xl::formatAddress({2, 3, 2, 3}), QStringLiteral("$C$2"));
}

TEST(SheetName, ExcelRules)
{
    const QStringList others{QStringLiteral("Data"), QStringLiteral("Summary")};
    EXPECT_NO_THROW(xl::checkSheetName(QStringLiteral("Report 2024"), others));
    EXPECT_NO_THROW(xl::checkSheetName(QString(31, QLatin1Char('x')), others));
    EXPECT_THROW(xl::checkSheetName(QString(32, QLatin1Char('x')), others), xl::ExcelError);
    EXPECT_THROW(xl::checkSheetName(QString(), others), xl::ExcelError);
    EXPECT_THROW(xl::checkSheetName(QStringLiteral("DATA"), others), xl::ExcelError);
    EXPECT_THROW(xl::checkSheetName(QStringLiteral("'quoted'"), others), xl::ExcelError);
    for (const char* c : {"[", "]", ":", "*", "?", "/", "\\"})
        EXPECT_THROW(xl::checkSheetName(QStringLiteral("a") + QString::fromLatin1(c), others), xl::ExcelError)
            << c;
}

TEST(Colors, ExcelOrder)
{
    EXPECT_EQ(xl::rgbColor(255, 0, 0), 255);
    EXPECT_EQ(xl::rgbColor(0, 0, 255), 16711680);
    EXPECT_EQ(xl::rgbColor(0, 112, 192), 12611584);
}

} // namespace
