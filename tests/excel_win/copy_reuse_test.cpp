// The copy taken before a generated run is kept for the next run while the
// workbook has not changed; any change in between (made by a run, the program
// or the user, including view changes the engine does not report) makes the
// next run take a fresh one, so a failed run always restores the latest state.
#include "excel_win/win_fixture.h"

#include "app_config/environment.h"
#include "platform/excel/parents.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/worksheet.h"

#include <QDir>

namespace orv::test
{
namespace
{

// Reads a cell and changes nothing. The first element of the returned array is the status that the
// tests check in the run's result.
const QString kReadOnly = QStringLiteral("Function Look() As Variant\n"
                                         "    Look = Array(\"success\", CStr(Range(\"A1\").Value))\n"
                                         "End Function\n");

// Writes cells and adds a sheet, then fails at run time.
const QString kFailing = QStringLiteral("Function Spoil() As Variant\n"
                                        "    Dim d As Double\n"
                                        "    Range(\"A1\").Value = \"spoilt\"\n"
                                        "    Range(\"P1\").Value = \"spoilt\"\n"
                                        "    Worksheets.Add.Name = \"Spoilt\"\n"
                                        "    Range(\"P2\").Value = 1 / d\n"
                                        "    Spoil = Array(\"success\", \"\")\n"
                                        "End Function\n");

// Returns the file names and not a count, so that a test can tell whether the very same copy is
// still there.
QStringList copiesOnDisk()
{
    return QDir(TMP_FOLDER).entryList({QStringLiteral("before_run_*")}, QDir::Files);
}

// Runs `body` (which sets Direct) in a module of its own, outside the road.
QString runDirect(const xl::Workbook& book, const QString& body)
{
    // The module is added to the workbook's own project and called as 'book'!module.Direct, so the
    // name cannot be confused with a function in another module. It is removed once the value has
    // been read, so the edit itself is what stays behind.
    const xl::VBComponents components = book.vbProject().vbComponents();
    const xl::VBComponent module = components.add();
    module.codeModule().addFromString(QStringLiteral("Function Direct() As Variant\n") + body +
                                      QStringLiteral("\nEnd Function\n"));
    const QVariant value =
        xl::applicationOf(book).run(QStringLiteral("'%1'!%2.Direct").arg(book.name(), module.name()));
    components.remove(module);
    return value.toString();
}

// A snapshot for comparing the workbook before and after a run. A leftover sheet changes the
// count, and leftover cells change the used address or the formulas.
struct Contents {
    int sheets;
    QString used;
    std::vector<std::vector<QString>> formulas;
    bool operator==(const Contents&) const = default;
};

// Reads formulas from the first sheet alone; the other sheets count only by their number.
Contents contentsOf(const xl::Workbook& book)
{
    const xl::Range used = book.worksheets().all().front().usedRange();
    return {static_cast<int>(book.worksheets().all().size()), used.address(), used.formulas()};
}

TEST_F(WinHandlerTest, UnchangedWorkbookReusesTheCopyAndAFailedRunStillRestoresExactly)
{
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    const Contents before = contentsOf(h->workbook());

    ASSERT_EQ(h->vba_handler().inject_and_run_vba(kReadOnly, QStringLiteral("Look"))[0], "success");
    const QStringList first = copiesOnDisk();
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(h->vba_handler().inject_and_run_vba(kReadOnly, QStringLiteral("Look"))[0], "success");
    EXPECT_EQ(copiesOnDisk(), first) << "nothing changed: the same copy serves";

    // d is never assigned and so is 0, which makes 1 / d fail. By then A1 and P1 have been
    // overwritten and a sheet added, so there is real damage to undo.
    const Json failed = h->vba_handler().inject_and_run_vba(kFailing, QStringLiteral("Spoil"));
    ASSERT_EQ(failed[0], "failure") << failed.dump();
    EXPECT_EQ(contentsOf(h->workbook()), before);
    EXPECT_TRUE(copiesOnDisk().isEmpty()) << "the copy is removed once restored";
}

TEST_F(WinHandlerTest, ASuccessfulRunThatChangesTheWorkbookMakesTheNextRunCopyAfresh)
{
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    const QString write = QStringLiteral("Function Jot() As Variant\n"
                                         "    Range(\"Q1\").Value = \"kept\"\n"
                                         "    Jot = Array(\"success\", \"\")\n"
                                         "End Function\n");
    // The copy taken before this run lacks Q1, so restoring from it after the next failure would
    // lose the value.
    ASSERT_EQ(h->vba_handler().inject_and_run_vba(write, QStringLiteral("Jot"))[0], "success");
    ASSERT_EQ(h->vba_handler().inject_and_run_vba(kFailing, QStringLiteral("Spoil"))[0], "failure");
    // Q1 shows that the copy was taken after the successful run, and the empty P1 shows that the
    // failed run was really undone. The sheet is fetched from the handler again after the restore.
    EXPECT_EQ(h->active_sheet().range(QStringLiteral("Q1")).value().toString(), QStringLiteral("kept"));
    EXPECT_FALSE(h->active_sheet().range(QStringLiteral("P1")).value().isValid());
}

struct EditCase {
    const char* name;
    const char* edit;  // VBA run outside the road between two road runs
    const char* probe; // VBA whose Direct value shows the edit
    // Compared as text, because runDirect turns whatever the VBA returns into a string.
    const char* expected;
};

class EditBetweenRuns : public WinHandlerTest, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(EditBetweenRuns, IsKeptWhenTheNextRunFails)
{
    const EditCase& c = GetParam();
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    ASSERT_EQ(h->vba_handler().inject_and_run_vba(kReadOnly, QStringLiteral("Look"))[0], "success");
    // There must be an older copy for the handler to reuse wrongly, otherwise the test would prove
    // nothing.
    ASSERT_EQ(copiesOnDisk().size(), 1) << "kept for the next run";
    runDirect(h->workbook(), QString::fromUtf8(c.edit));
    // Shows that the edit took effect before the failing run, so a different answer afterwards can
    // only come from the restore.
    ASSERT_EQ(runDirect(h->workbook(), QString::fromUtf8(c.probe)), QString::fromUtf8(c.expected));

    const Json failed = h->vba_handler().inject_and_run_vba(kFailing, QStringLiteral("Spoil"));

    ASSERT_EQ(failed[0], "failure") << failed.dump();
    EXPECT_EQ(runDirect(h->workbook(), QString::fromUtf8(c.probe)), QString::fromUtf8(c.expected))
        << "restored from a copy older than the edit";
    // Without this, a run that failed but restored nothing would pass too, since the edit would
    // still be there.
    EXPECT_FALSE(h->active_sheet().range(QStringLiteral("P1")).value().isValid());
}

// Freeze and Zoom change the window's view and no cell. Freezing at C3 holds the two rows above
// and the two columns to the left, hence "2,2". The names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EditBetweenRuns,
    ::testing::Values(
        EditCase{"Cell", "Range(\"R1\").Value = \"edited\"", "Direct = CStr(Range(\"R1\").Value)", "edited"},
        EditCase{"Format", "Range(\"B2\").Font.Bold = True", "Direct = CStr(Range(\"B2\").Font.Bold)",
                 "True"},
        EditCase{"Chart", "ActiveSheet.ChartObjects.Add 300, 20, 200, 150",
                 "Direct = CStr(ActiveSheet.ChartObjects.Count)", "1"},
        EditCase{"Sheet", "Worksheets.Add(After:=Worksheets(Worksheets.Count)).Name = \"Added\"",
                 "Direct = Worksheets(Worksheets.Count).Name", "Added"},
        EditCase{"Freeze", "Range(\"C3\").Select\nActiveWindow.FreezePanes = True",
                 "Direct = ActiveWindow.SplitRow & \",\" & ActiveWindow.SplitColumn", "2,2"},
        EditCase{"Zoom", "ActiveWindow.Zoom = 150", "Direct = CStr(ActiveWindow.Zoom)", "150"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
