/*
 * Covers the sheet operations: adding, removing, replacing from a snapshot, loading from a file
 * and saving single sheets. Each test works on its own copy of a sample workbook whose sheet is
 * renamed to Data. After most operations the tests compare sheet order, the handler's current
 * sheet and the number of open workbooks, because a failed or finished operation must leave no
 * extra sheet or workbook behind.
 */
#include "excel/controller/handler_fixture.h"

#include "app_config/environment.h"
#include "platform/excel/excel_error.h"

#include <QDir>
#include <QFileInfo>

namespace
{

using orv::test::HandlerDouble;
using orv::test::HandlerTest;

class Sheets : public HandlerTest
{
  protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // The copy keeps the shared sample file unchanged. The known name Data lets the tests tell
        // this sheet from those they add.
        handler.emplace(copyOf(QStringLiteral("SalesRep.xlsx")));
        handler->current_sheet().setName(QStringLiteral("Data"));
    }
    QStringList names() const { return handler->workbook().worksheets().names(); }
    std::optional<HandlerDouble> handler;
};

TEST_F(Sheets, ActiveSheetFollowsExcel)
{
    auto other = handler->add_sheet(QStringLiteral("Other"));
    // Excel's active sheet changes here without the handler being told, so active_sheet() has to
    // ask the engine.
    other.activate();
    EXPECT_EQ(handler->active_sheet().name(), QStringLiteral("Other"));
    EXPECT_EQ(handler->active_sheet().name(), QStringLiteral("Other"));
    EXPECT_EQ(handler->active_sheet(QStringLiteral("Data")).name(), QStringLiteral("Data"));
    EXPECT_THROW(handler->active_sheet(QStringLiteral("Missing")), xl::ExcelError);
    // The handler's current sheet is kept apart from Excel's active one: it is Data even though
    // Other was activated.
    EXPECT_EQ(handler->current_sheet().name(), QStringLiteral("Data"));
}

TEST_F(Sheets, AddSheetOverwriteAndHidden)
{
    // False as the second argument creates the sheet hidden. It goes to the end, and Data stays
    // active.
    auto stats = handler->add_sheet(QStringLiteral("_stats_orvantel"), false);
    EXPECT_EQ(stats.visible(), xl::xlSheetHidden);
    EXPECT_EQ(names().back(), QStringLiteral("_stats_orvantel"));
    EXPECT_EQ(handler->workbook().activeSheet()->name(), QStringLiteral("Data"));
    stats.range(QStringLiteral("A1")).setValue(1.0);

    // False as the third argument keeps an existing sheet: the 1.0 written above survives and no
    // sheet is added.
    auto same = handler->add_sheet(QStringLiteral("_stats_orvantel"), true, false);
    EXPECT_EQ(same.range(QStringLiteral("A1")).value(), QVariant(1.0));
    EXPECT_EQ(names().size(), 2);

    // By default an existing sheet of that name is replaced, so the value is gone and the sheet is
    // visible. The current sheet does not move to the new one.
    auto fresh = handler->add_sheet(QStringLiteral("_stats_orvantel"));
    EXPECT_FALSE(fresh.range(QStringLiteral("A1")).value().isValid());
    EXPECT_EQ(fresh.visible(), xl::xlSheetVisible);
    EXPECT_EQ(handler->current_sheet().name(), QStringLiteral("Data"));

    handler->remove_sheet(QStringLiteral("_stats_orvantel"));
    // Removing a sheet that is already gone does nothing and does not throw.
    handler->remove_sheet(QStringLiteral("_stats_orvantel"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Data")});
}

TEST_F(Sheets, AddSheetRefusedByCaseLeavesNoStraySheet)
{
    // Excel compares sheet names without regard to case, so DATA clashes with Data. The name list
    // must be unchanged afterwards, with no half-added sheet under a default name.
    EXPECT_THROW(handler->add_sheet(QStringLiteral("DATA")), xl::ExcelError);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Data")});
}

TEST_F(Sheets, ReplaceSheetPutsTheSnapshotBackInPlace)
{
    // Data stands between two sheets.
    handler->add_sheet(QStringLiteral("After"));
    // Copying After in front of the first sheet gives the order Before, Data, After. Data in the
    // middle shows whether the replacement returns to its exact place and not merely to one end.
    handler->workbook()
        .worksheets()
        .item(QStringLiteral("After"))
        .copy(handler->workbook().worksheets().item(1))
        .setName(QStringLiteral("Before"));
    const QString snapshot = path(QStringLiteral("snap.xlsx"));
    // saveCopyAs() writes the snapshot while the open workbook keeps its own path and state.
    handler->workbook().saveCopyAs(snapshot);
    const QStringList order = names();
    const bool visible = handler->app().visible();
    // Both changes come after the snapshot. The cell must go back to its old text, but Later,
    // which the snapshot does not hold, must stay.
    handler->current_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));
    handler->add_sheet(QStringLiteral("Later"));

    handler->replace_sheet(snapshot);
    EXPECT_EQ(handler->current_sheet().name(), QStringLiteral("Data"));
    EXPECT_EQ(handler->current_sheet().range(QStringLiteral("A1")).value(),
              QVariant(QStringLiteral("Sales Rep")));
    EXPECT_EQ(names(), order + QStringList{QStringLiteral("Later")});
    EXPECT_EQ(handler->workbook().activeSheet()->name(), QStringLiteral("Data"));
    // A count of one shows that the snapshot opened for copying was closed again.
    EXPECT_EQ(handler->app().workbooks().count(), 1);
    EXPECT_EQ(handler->app().visible(), visible);
}

TEST_F(Sheets, FailedReplaceLeavesNothingRenamedOrHidden)
{
    auto other = handler->app().workbooks().add();
    const QString snapshot = path(QStringLiteral("other.xlsx"));
    other.saveCopyAs(snapshot); // has no sheet named Data
    // Closed before the replacement, so that the workbook count at the end can only reveal one
    // left open by replace_sheet().
    other.close();
    const bool visible = handler->app().visible();
    const QStringList before = names();
    // The snapshot opens but lacks the wanted sheet, so this failure comes later than the missing
    // file below. Both must leave the sheet names as they were.
    EXPECT_THROW(handler->replace_sheet(snapshot), xl::ExcelError);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(handler->app().visible(), visible);
    EXPECT_EQ(handler->app().workbooks().count(), 1);
    EXPECT_THROW(handler->replace_sheet(path(QStringLiteral("missing.xlsx"))), xl::ExcelError);
    EXPECT_EQ(names(), before);
}

TEST_F(Sheets, LoadSheetReplacesInPlaceOrAppends)
{
    handler->add_sheet(QStringLiteral("After"));
    // Without arguments the current sheet is saved into TMP_FOLDER and the new file's path is
    // returned.
    const QString copy = handler->save_sheet_as_xlsx();
    handler->current_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));

    EXPECT_TRUE(handler->load_sheet_from_xlsx(copy));
    // Data comes back in front of After, so the sheet was replaced where it stood.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Data"), QStringLiteral("After")}));
    EXPECT_EQ(handler->current_sheet().name(), QStringLiteral("Data"));
    EXPECT_EQ(handler->current_sheet().range(QStringLiteral("A1")).value(),
              QVariant(QStringLiteral("Sales Rep")));

    // Once the sheet is renamed, the workbook has no Data to replace, so the loaded sheet is
    // appended at the end.
    handler->workbook().worksheets().item(QStringLiteral("Data")).setName(QStringLiteral("Renamed"));
    EXPECT_TRUE(handler->load_sheet_from_xlsx(copy, QStringLiteral("Data")));
    EXPECT_EQ(names().back(), QStringLiteral("Data"));
    EXPECT_EQ(handler->app().workbooks().count(), 1);
}

TEST_F(Sheets, LoadSheetFailuresReturnFalseAndRestoreSettings)
{
    const QString copy = handler->save_sheet_as_xlsx();
    // Manual calculation is not the default, so the check below can tell a restored setting from
    // one reset to automatic.
    handler->app().setCalculation(xl::xlCalculationManual);
    const QStringList before = names();
    // Unlike replace_sheet(), a missing sheet or file is reported by returning false, not by
    // throwing.
    EXPECT_FALSE(handler->load_sheet_from_xlsx(copy, QStringLiteral("Nope")));
    EXPECT_FALSE(handler->load_sheet_from_xlsx(path(QStringLiteral("missing.xlsx"))));
    EXPECT_EQ(names(), before);
    EXPECT_EQ(handler->app().workbooks().count(), 1);
    EXPECT_TRUE(handler->load_sheet_from_xlsx(copy));
    // Settings go back to what they were, not to fixed values.
    EXPECT_EQ(handler->app().calculation(), xl::xlCalculationManual);
    EXPECT_TRUE(handler->app().displayAlerts());
    EXPECT_TRUE(handler->app().screenUpdating());
    // The engine is shared by all tests and TearDown() only closes workbooks, so the setting must
    // be put back here.
    handler->app().setCalculation(xl::xlCalculationAutomatic);
}

TEST_F(Sheets, OneSheetCopiesAndCsvPaths)
{
    handler->add_sheet(QStringLiteral("Second"));
    const QString copy = handler->save_sheet_as_xlsx();
    const QString name = QFileInfo(copy).fileName();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(orv::TMP_FOLDER).absoluteFilePath());
    EXPECT_TRUE(name.startsWith(QStringLiteral("SalesRep.xlsx_Data_")));
    // Only the length is compared: the name ends in six characters that vary, followed by the
    // extension.
    EXPECT_EQ(name.size(), QStringLiteral("SalesRep.xlsx_Data_123456.xlsx").size());
    auto book = handler->app().workbooks().open(copy);
    EXPECT_EQ(book.worksheets().names(), QStringList{QStringLiteral("Data")});
    book.close();
    // Saving one sheet to a file leaves both sheets in the source workbook.
    EXPECT_EQ(names().size(), 2);

    const QString named = path(QStringLiteral("fixed.xlsx"));
    // An explicit path is used and returned as given.
    EXPECT_EQ(handler->save_sheet_as_xlsx(QStringLiteral("Second"), {}, named), named);

    const QString folder = path(QStringLiteral("csv/out"));
    // The name joins the workbook's base name and the sheet name. The nested folder is created,
    // but the CSV file itself is not there after the call.
    EXPECT_EQ(handler->save_sheet_as_csv({}, folder),
              QDir(folder).filePath(QStringLiteral("SalesRep_Data.csv")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("SalesRep_Data.csv"))));
    EXPECT_THROW(handler->save_sheet_as_xlsx(QStringLiteral("Missing")), xl::ExcelError);
}

} // namespace
