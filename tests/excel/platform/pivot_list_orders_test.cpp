// A pivot field of months or weekdays shows them in the year's or the week's
// order, as Excel sorts items of its built-in lists: laid out in the open
// workbook, saved and reopened, and sorted by name in a loaded file (the
// engine sorted them by name: Aug, Jul, Jun, May, Sep).
#include "support/engine_environment.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/pivot.h"
#include "platform/excel/pivot_list_ranks.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

struct RanksCase {
    const char* name;
    QStringList items;
    std::optional<std::vector<int>> ranks;
};

const RanksCase kRanks[] = {
    {"ShortMonths", {"Sep", "Jul", "may"}, std::vector<int>{109, 107, 105}},
    {"LongAndShortMonths", {"December", "Jan"}, std::vector<int>{112, 101}},
    {"WeekdaysBlankLast", {"Sat", "(empty)", "Sunday"}, std::vector<int>{207, 999, 201}},
    {"MonthsAndWeekdays", {"Mon", "Jan"}, std::nullopt},
    {"AnItemOfNoList", {"May", "East"}, std::nullopt},
    {"OnlyBlank", {"(empty)"}, std::nullopt},
};

class BuiltInLists : public ::testing::TestWithParam<RanksCase>
{
};

TEST_P(BuiltInLists, RankItemsOfOneListOnly)
{
    EXPECT_EQ(xl::detail::builtInListRanks(GetParam().items), GetParam().ranks);
}

INSTANTIATE_TEST_SUITE_P(Items, BuiltInLists, ::testing::ValuesIn(kRanks),
                         [](const ::testing::TestParamInfo<RanksCase>& info) {
                             return std::string(info.param.name);
                         });

class PivotListOrders : public orv::test::EngineTest
{
  protected:
    // Revenue by month at E1 over months out of order, saved at `file`.
    void saveMonths(const QString& file)
    {
        auto book = engine().workbooks().add();
        auto sheet = book.worksheets().item(1);
        sheet.range(QStringLiteral("A1:B6"))
            .setValues({{QStringLiteral("Month"), QStringLiteral("Rev")},
                        {QStringLiteral("Sep"), 1.0},
                        {QStringLiteral("Jul"), 2.0},
                        {QStringLiteral("Aug"), 3.0},
                        {QStringLiteral("May"), 4.0},
                        {QStringLiteral("Jun"), 5.0}});
        auto pivot = xl::pivotTableWizard(sheet, sheet.range(QStringLiteral("A1:B6")),
                                          sheet.range(QStringLiteral("E1")), QStringLiteral("Months"));
        pivot.pivotFields(QStringLiteral("Month")).setOrientation(xl::xlRowField);
        pivot.pivotFields(QStringLiteral("Rev")).setOrientation(xl::xlDataField);
        EXPECT_EQ(monthsOf(book), QStringLiteral("May|Jun|Jul|Aug|Sep"));
        book.saveAs(file);
        book.close(false);
    }

    static QString monthsOf(xl::Workbook& book)
    {
        QStringList months;
        for (const auto& row : book.worksheets().item(1).range(QStringLiteral("E2:E6")).values())
            months << row.front().toString();
        return months.join(u'|');
    }

    static QByteArray definition(const QString& file)
    {
        const auto package = xl::ooxml::Package::open(file, false);
        return package
                   ? package->part(QStringLiteral("xl/pivotTables/pivotTable1.xml")).value_or(QByteArray())
                   : QByteArray();
    }
};

TEST_F(PivotListOrders, MonthsLaidOutSavedAndReopenedInTheYearsOrder)
{
    const QString file = path(QStringLiteral("months.xlsx"));
    saveMonths(file);
    EXPECT_FALSE(definition(file).contains("sortType"));
    auto book = engine().workbooks().open(file);
    EXPECT_EQ(monthsOf(book), QStringLiteral("May|Jun|Jul|Aug|Sep"));
    book.close(false);
}

// Excel writes a sort by name as the field's sortType: a loaded file's months
// sorted from Z show from September back, and stay so sorted when saved.
TEST_F(PivotListOrders, LoadedSortByNameInTheListsOrder)
{
    const QString file = path(QStringLiteral("sorted.xlsx"));
    saveMonths(file);
    {
        auto package = xl::ooxml::Package::open(file, true);
        ASSERT_TRUE(package);
        QByteArray xml = definition(file);
        ASSERT_TRUE(xml.contains("<pivotField axis=\"axisRow\""));
        xml.replace("<pivotField axis=\"axisRow\"", "<pivotField axis=\"axisRow\" sortType=\"descending\"");
        package->replace(QStringLiteral("xl/pivotTables/pivotTable1.xml"), xml);
        ASSERT_TRUE(package->commit());
    }
    auto book = engine().workbooks().open(file);
    EXPECT_EQ(monthsOf(book), QStringLiteral("Sep|Aug|Jul|Jun|May"));
    book.save();
    book.close(false);
    EXPECT_TRUE(definition(file).contains("sortType=\"descending\""));
    auto again = engine().workbooks().open(file);
    EXPECT_EQ(monthsOf(again), QStringLiteral("Sep|Aug|Jul|Jun|May"));
    again.close(false);
}

} // namespace
