// A generated macro that fails, however it fails, leaves the workbook as it
// was before the run: every sheet's cells, the sheets themselves, their charts
// and tables. A repair run then starts from the user's workbook, so it never
// doubles what the failed run had added. Code that reaches outside the
// workbook is refused before anything runs.
#include "excel_win/win_fixture.h"

#include "app_config/environment.h"
#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/chart.h"
#include "platform/excel/list_object.h"
#include "platform/excel/range.h"
#include "platform/excel/window.h"
#include "platform/excel/worksheet.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orv::test
{
namespace
{

struct SheetState {
    QString name;
    QString used;
    std::vector<std::vector<QString>> formulas;
    int charts;
    int tables;
    bool operator==(const SheetState&) const = default;
};

std::vector<SheetState> stateOf(const xl::Workbook& book)
{
    std::vector<SheetState> sheets;
    for (const xl::Worksheet& sheet : book.worksheets().all()) {
        const xl::Range used = sheet.usedRange();
        sheets.push_back({sheet.name(), used.address(), used.formulas(), sheet.chartObjects().count(),
                          sheet.listObjects().count()});
    }
    return sheets;
}

// Work that adds a sheet, a chart and a table and writes cells, then `tail`.
QString macro(const char* tail)
{
    return QStringLiteral("Function Work() As Variant\n"
                          "    Dim ws As Worksheet\n"
                          "    Set ws = ThisWorkbook.Worksheets(1)\n"
                          "    ws.Range(\"A1\").Value = \"changed\"\n"
                          "    ws.Range(\"L1:M1\").Value = Array(\"Key\", \"Value\")\n"
                          "    ws.Range(\"L2:M3\").Value = 5\n"
                          "    ThisWorkbook.Worksheets.Add(After:=ws).Name = \"Extra\"\n"
                          "    Dim co As ChartObject\n"
                          "    Set co = ws.ChartObjects.Add(300, 20, 300, 200)\n"
                          "    co.Chart.SetSourceData ws.Range(\"L1:M3\")\n"
                          "    ws.ListObjects.Add(1, ws.Range(\"L1:M3\"), , 1).Name = \"Added\"\n"
                          "%1\n"
                          "    Work = Array(\"success\", \"done\")\n"
                          "End Function\n")
        .arg(QString::fromUtf8(tail));
}

struct FailureCase {
    const char* name;
    const char* tail;    // what makes the run fail after its work
    const char* message; // a pattern the failure text contains
    bool stopped;        // the run was stopped (time limit, engine lost)
};

class FailedRun : public ShortRunLimitTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(FailedRun, LeavesEverySheetAsItWasAndTheRepairAddsOnce)
{
    const FailureCase& c = GetParam();
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    const QString fullName = h->workbook().fullName();
    const auto before = stateOf(h->workbook());

    const Json result = h->vba_handler().inject_and_run_vba(macro(c.tail), QStringLiteral("Work"));

    ASSERT_TRUE(result.is_array()) << result.dump();
    EXPECT_EQ(result[0], "failure");
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.message))
                    .match(QString::fromStdString(result[1].get<std::string>()))
                    .hasMatch())
        << result.dump();
    EXPECT_EQ(h->vba_handler().last_run_stopped(), c.stopped);
    EXPECT_EQ(h->workbook().fullName(), fullName);
    EXPECT_EQ(stateOf(h->workbook()), before);
    EXPECT_TRUE(QDir(TMP_FOLDER).entryList({QStringLiteral("before_run_*")}, QDir::Files).isEmpty())
        << "the copy is removed";

    // The repair is the same work without the fault: one of each, not two.
    const Json repaired = h->vba_handler().inject_and_run_vba(macro(""), QStringLiteral("Work"));
    ASSERT_EQ(repaired[0], "success") << repaired.dump();
    const auto after = stateOf(h->workbook());
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[1].name, QStringLiteral("Extra"));
    EXPECT_EQ(after[0].charts, before[0].charts + 1);
    EXPECT_EQ(after[0].tables, before[0].tables + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailedRun,
    ::testing::Values(FailureCase{"RunTimeError", "    Dim d As Double\n    ws.Range(\"N1\").Value = 1 / d",
                                  "Division by zero", false},
                      FailureCase{"FailureAnswer",
                                  "    Work = Array(\"failure\", \"no region column\")\n"
                                  "    Exit Function",
                                  "no region column", false},
                      // Excel refuses this before running; the engine finds it only when it gets there.
                      FailureCase{"CompileErrorAfterPartialWork", "    NoSuchProcedure ws", "NoSuchProcedure",
                                  false},
                      FailureCase{"TimeLimit", "    Do While True\n    Loop", "Time limit exceeded", true},
                      // A close the check cannot see: the run is stopped (the engine is
                      // ended when the close blocks it, or goes away by itself while the
                      // running code's document closes), and the workbook comes back.
                      FailureCase{"ClosesItsWorkbook",
                                  "    Dim wb As Workbook\n    Set wb = ThisWorkbook\n    wb.Close False",
                                  "did not answer|closed its workbook|has gone away", true},
                      FailureCase{"EngineLost", "    Application.Wait Now + TimeValue(\"00:10:00\")",
                                  "did not answer", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved workbook comes back as the file it was: the engine's own title and
// location are the file's (so the engine's Save and its question at exit
// concern that file), it is unchanged, and nothing else is left open.
TEST_F(WinHandlerTest, ARestoredSavedWorkbookIsStillItsFileAndUnchanged)
{
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    const QString saved =
        QFileInfo(h->workbook().fullName()).absoluteDir().filePath(QStringLiteral("first_hour.xlsx"));
    h->workbook().saveAs(saved);
    ASSERT_TRUE(h->workbook().saved());
    const int books = ExcelManager::get_app().workbooks().count();
    const QStringList files = QFileInfo(saved).absoluteDir().entryList(QDir::Files);
    const QDateTime written = QFileInfo(saved).lastModified();

    const Json failed = h->vba_handler().inject_and_run_vba(
        QStringLiteral("Function Work() As Variant\n    ThisWorkbook.Worksheets(1).Range(\"A1\").Value = 1\n"
                       "    Dim d As Double\n    Work = 1 / d\nEnd Function\n"),
        QStringLiteral("Work"));
    ASSERT_EQ(failed[0], "failure") << failed.dump();

    EXPECT_EQ(h->workbook().fullName(), saved);
    EXPECT_EQ(h->workbook().name(), QStringLiteral("first_hour.xlsx"));
    EXPECT_TRUE(h->workbook().saved()) << "the restored workbook is what the file holds";
    EXPECT_TRUE(
        xl::frames::title(xl::workbookWindow(h->workbook()).hwnd()).startsWith(QStringLiteral("first_hour")))
        << xl::frames::title(xl::workbookWindow(h->workbook()).hwnd()).toStdString();
    EXPECT_EQ(ExcelManager::get_app().workbooks().count(), books);

    // The engine's own name for the workbook, and its own Save.
    const Json where = h->vba_handler().inject_and_run_vba(
        QStringLiteral(
            "Function Work() As Variant\n    ThisWorkbook.Worksheets(1).Range(\"A1\").Value = \"saved\"\n"
            "    ThisWorkbook.Save\n"
            "    Work = Array(\"success\", ThisWorkbook.Name)\nEnd Function\n"),
        QStringLiteral("Work"));
    ASSERT_EQ(where[0], "success") << where.dump();
    EXPECT_EQ(QString::fromStdString(where[1].get<std::string>()), QStringLiteral("first_hour.xlsx"));
    EXPECT_EQ(QFileInfo(saved).absoluteDir().entryList(QDir::Files), files) << "no other file was written";
    EXPECT_GT(QFileInfo(saved).lastModified(), written) << "the engine's Save wrote the file";
}

TEST_F(WinHandlerTest, CodeThatReachesOutsideIsRefusedBeforeAnythingRuns)
{
    auto h = handler();
    const QString code = QStringLiteral("Function Work() As Variant\n"
                                        "    Range(\"A1\").Value = \"ran\"\n"
                                        "    Kill \"/tmp/anything\"\n"
                                        "    Work = Array(\"success\", \"\")\n"
                                        "End Function\n");
    const Json result = h->vba_handler().inject_and_run_vba(code, QStringLiteral("Work"));
    ASSERT_TRUE(result.is_array()) << result.dump();
    EXPECT_EQ(result[0], "failure");
    EXPECT_TRUE(
        QString::fromStdString(result[1].get<std::string>()).contains(QStringLiteral("line 3 uses Kill")))
        << result.dump();
    EXPECT_FALSE(h->active_sheet().range(QStringLiteral("A1")).value().isValid());
    EXPECT_FALSE(h->vba_handler().vbacomponent) << "nothing was injected";
}

} // namespace
} // namespace orv::test
