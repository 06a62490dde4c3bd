#include "excel_win/win_fixture.h"

#include "platform/excel/excel_error.h"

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
    EXPECT_TRUE(log().contains(QStringLiteral("select:['Range', '$B$2:$D$9', '', '']")));
    // The reader's function does not stay in the workbook.
    EXPECT_FALSE(h->vba->isexist_vba(QStringLiteral("GetSelectionInfo")));
}

TEST_F(SelectionTest, AWorkbookThatWentAwayIsReported)
{
    // Injection itself fails: that failure reaches the caller, not a default answer.
    auto h = handler();
    h->wb->close(false);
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
