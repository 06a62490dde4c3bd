// Generated macros that never end: the run is stopped after the time limit
// setting, the engine is ended and replaced when it no longer answers, and the
// workbook comes back as it was before the run, under its own name and path.
#include "excel_win/win_fixture.h"

#include "app_config/environment.h"
#include "data/window_object/messages.h"
#include "platform/excel/parents.h"
#include "platform/excel/range.h"
#include "platform/excel/worksheet.h"

#include <QDir>

namespace orv::test
{
namespace
{

struct EndlessCase {
    const char* name;
    const char* code;
    bool engineEnded;    // the engine no longer answered and was replaced
    const char* message; // part of the failure text
};

class EndlessRun : public ShortRunLimitTest, public ::testing::WithParamInterface<EndlessCase>
{
};

TEST_P(EndlessRun, IsStoppedAndTheWorkbookRestored)
{
    const EndlessCase& c = GetParam();
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    const QString fullName = h->workbook().fullName();
    const xl::Rows before = h->active_sheet().usedRange().values();
    // An edit the user made before the run and has not saved must survive.
    h->active_sheet().range(QStringLiteral("H1")).setValue(QStringLiteral("unsaved edit"));
    const qint64 enginePid = xl::applicationOf(h->workbook()).processId();

    const Json result =
        h->vba_handler().inject_and_run_vba(QString::fromUtf8(c.code), QStringLiteral("Endless"));

    ASSERT_TRUE(result.is_array()) << result.dump();
    EXPECT_EQ(result[0], "failure");
    const QString text = QString::fromStdString(result[1].get<std::string>());
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.message))) << text.toStdString();
    EXPECT_TRUE(text.contains(Messages::get_message(QStringLiteral("run_code_stopped")))) << text.toStdString();
    EXPECT_TRUE(h->vba_handler().last_run_stopped());
    EXPECT_EQ(xl::applicationOf(h->workbook()).processId() != enginePid, c.engineEnded);

    // The handler works on the restored workbook: same file, the run's writes gone.
    EXPECT_EQ(h->workbook().fullName(), fullName);
    xl::Worksheet sheet = h->active_sheet();
    EXPECT_EQ(sheet.range(QStringLiteral("H1")).value().toString(), QStringLiteral("unsaved edit"));
    EXPECT_FALSE(sheet.range(QStringLiteral("J1")).value().isValid());
    sheet.range(QStringLiteral("H1")).setValue(QVariant());
    EXPECT_EQ(sheet.usedRange().values(), before);
    EXPECT_FALSE(h->workbook().saved());
    EXPECT_TRUE(QDir(TMP_FOLDER).entryList({QStringLiteral("before_run_*")}, QDir::Files).isEmpty())
        << "the copy is removed";

    // Later runs and saves go to the restored workbook.
    const Json next = h->vba_handler().inject_and_run_vba(
        QStringLiteral("Function Next1() As Variant\n Range(\"J2\").Value = 7\n Next1 = "
                       "Array(\"success\", \"\")\nEnd Function\n"),
        QStringLiteral("Next1"));
    EXPECT_EQ(next[0], "success") << next.dump();
    EXPECT_FALSE(h->vba_handler().last_run_stopped());
    h->workbook().save();
    h->close(true);
    auto reopened = std::make_unique<ExcelWinHandler>(fullName, false);
    EXPECT_DOUBLE_EQ(reopened->active_sheet().range(QStringLiteral("J2")).value().toDouble(), 7.0);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, EndlessRun,
    ::testing::Values(
        // A loop checks the limit itself: the macro stops, the engine lives on.
        EndlessCase{"DoLoop",
                    "Function Endless() As Variant\n    Dim n As Long\n    Range(\"J1\").Value = \"run\"\n"
                    "    Do While True\n        n = n + 1\n    Loop\nEnd Function\n",
                    false, "Time limit exceeded"},
        // A jump back to a label checks the limit like a loop.
        EndlessCase{"GoToLoop",
                    "Function Endless() As Variant\n    Dim n As Long\n    Range(\"J1\").Value = \"run\"\n"
                    "Again:\n    n = n + 1\n    GoTo Again\nEnd Function\n",
                    false, "Time limit exceeded"},
        // One engine call that does not come back: the engine is ended and replaced.
        EndlessCase{"HangInOneCall",
                    "Function Endless() As Variant\n    Range(\"J1\").Value = \"run\"\n"
                    "    Application.Wait Now + TimeValue(\"00:10:00\")\nEnd Function\n",
                    true, "did not answer"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
