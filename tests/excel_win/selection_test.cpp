/*
 * Selects ranges and charts in a live workbook and checks how the handler reports them, along with
 * the objects it finds on a sheet. A test makes its selection through the sheet objects or through
 * select_range, then reads it back with get_sheet_selection or as part of get_workbook_info. The
 * engine's current selection is the state that joins the two halves, so whatever is selected last
 * before the read decides the result.
 */
#include "excel_win/win_fixture.h"

#include "platform/excel/chart.h"
#include "platform/excel/excel_error.h"

#include <algorithm>

namespace orv::test
{
namespace
{

class SelectionTest : public WinHandlerTest
{
};

TEST_F(SelectionTest, ARangeSelection)
{
    auto h = handler();
    h->active_sheet().range(QStringLiteral("B2:D9")).select();
    const auto selection = h->get_sheet_selection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->select_type, QStringLiteral("range"));
    EXPECT_EQ(selection->select_name, QStringLiteral("$B$2:$D$9"));
    EXPECT_EQ(selection->show_name, QStringLiteral("$B$2:$D$9"));
    EXPECT_EQ(selection->select_parent_type, QString());
    EXPECT_EQ(selection->select_parent_name, QString());
    // The log line carries the same four values as the fields above, with the two empty parent
    // fields written as ''.
    EXPECT_TRUE(log().contains(QStringLiteral("select:['Range', '$B$2:$D$9', '', '']")));
    // Read from the view: nothing is injected into the workbook.
    EXPECT_FALSE(h->vba_handler().vbacomponent);
}

// select_range reads "c<n>" and "r<n>" as whole columns and rows, anything
// else as a reference; the selection read back names what was selected, on
// the handler's current sheet.
struct SelectCase {
    const char* address;
    const char* selected;
};

class SelectByAddress : public SelectionTest, public ::testing::WithParamInterface<SelectCase>
{
};

TEST_P(SelectByAddress, SelectsWhatTheAddressNames)
{
    auto h = handler();
    // The new sheet is made current first, so a selection that landed on another sheet would fail
    // the check on the active sheet's name below.
    h->add_sheet(QStringLiteral("Data")).activate();
    ASSERT_EQ(h->active_sheet().name(), QStringLiteral("Data"));
    h->select_range(QString::fromLatin1(GetParam().address));
    const auto selection = h->get_sheet_selection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->select_type, QStringLiteral("range"));
    EXPECT_EQ(selection->select_name, QString::fromLatin1(GetParam().selected));
    EXPECT_EQ(selection->show_name, QString::fromLatin1(GetParam().selected));
    EXPECT_EQ(h->workbook().activeSheet()->name(), QStringLiteral("Data"));
}

// "c3" is column 3 and gives $C:$C, not cell C3, and "r12" is row 12. "cc3" and "rr4" have a
// second letter where the number would start, so they are read as the cells $CC$3 and $RR$4.
INSTANTIATE_TEST_SUITE_P(Addresses, SelectByAddress,
                         ::testing::Values(SelectCase{"c3", "$C:$C"}, SelectCase{"r12", "$12:$12"},
                                           SelectCase{"B7", "$B$7"}, SelectCase{"b7", "$B$7"},
                                           SelectCase{"c5", "$E:$E"}, SelectCase{"cc3", "$CC$3"},
                                           SelectCase{"rr4", "$RR$4"}, SelectCase{"A2:C4", "$A$2:$C$4"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so "A2:C4" becomes "A2_C4".
                             std::string name = info.param.address;
                             std::replace(name.begin(), name.end(), ':', '_');
                             return name;
                         });

TEST_F(SelectionTest, AChartSelection)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    h->add_chart(Json{{"source", "A1:B11"}, {"title", "Sales"}});
    xl::ChartObjects charts = h->active_sheet().chartObjects();
    // Items count from 1, so the index equal to count() is the last chart, the one just added.
    xl::ChartObject chart = charts.item(charts.count());
    chart.select();
    const auto selection = h->get_sheet_selection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->select_type, QStringLiteral("chart"));
    // Unlike a range, a chart fills the parent fields: the parent name is the chart object's name,
    // while show_name is the title given to add_chart.
    EXPECT_EQ(selection->select_parent_type, QStringLiteral("chart"));
    EXPECT_EQ(selection->select_parent_name, chart.name());
    EXPECT_EQ(selection->show_name, QStringLiteral("Sales"));
}

TEST_F(SelectionTest, AWorkbookThatWentAwayIsReported)
{
    // The failure reaches the caller, not a default answer.
    auto h = handler();
    // Closed without saving while the handler still holds its reference, so the next read meets a
    // workbook that is gone.
    h->workbook().close(false);
    EXPECT_THROW(h->get_sheet_selection(), xl::DisconnectedError);
}

TEST_F(SelectionTest, SheetObjectsByKind)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    h->active_sheet().chartObjects().add(10, 10, 200, 100);
    EXPECT_EQ(h->get_sheet_objects(QStringLiteral("chart")).size(), 1u);
    EXPECT_TRUE(h->get_sheet_objects(QStringLiteral("table")).empty());
    EXPECT_TRUE(h->get_sheet_objects(QStringLiteral("pivot_table")).empty());
    EXPECT_EQ(h->get_sheet_objects(QStringLiteral("pivot_chart")).size(), 1u); // every shape
    // An unknown kind throws, which keeps it apart from a known kind with no objects, such as
    // "table" above.
    EXPECT_THROW(h->get_sheet_objects(QStringLiteral("picture")), std::invalid_argument);
}

} // namespace
} // namespace orv::test

namespace orv::test
{
namespace
{

TEST_F(SelectionTest, TheSnapshotCarriesTheWindowsReaders)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    h->active_sheet().range(QStringLiteral("A1:C11")).select();
    h->add_chart(Json{{"source", "A1:B11"}, {"title", "Sales"}});
    // Selected again so that the snapshot finds the range whatever add_chart left selected.
    h->active_sheet().range(QStringLiteral("A1:C11")).select();
    const Json info = h->get_workbook_info();
    const Json& sheet = info["sheets"][h->active_sheet().name().toStdString()];
    EXPECT_EQ(sheet["selection"]["select_type"], "range");
    EXPECT_EQ(sheet["selection"]["select_name"], "$A$1:$C$11");
    EXPECT_TRUE(sheet["charts"].dump().find("VeskBeautifyChart") != std::string::npos)
        << sheet["charts"].dump();
}

} // namespace
} // namespace orv::test
