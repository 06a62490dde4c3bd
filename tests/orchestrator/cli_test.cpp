// The command-line road: one request against a workbook file, saved under a new name.
#include "orchestrator/orchestrator_fixture.h"

#include "controller/window_ops/workbook_file.h"
#include "data/registered_objects/registered_objects.h"
#include "main/cli/cli_request.h"
#include "main/cli/console_window.h"

namespace orv::test
{

class CliTest : public OrchestratorTest
{
};

TEST_F(CliTest, OneRequestRunsThroughTheOrchestratorAndTheResultIsSaved)
{
    const char* codes = R"(Function OrvTotal() As Variant
    Dim s As Worksheet
    Set s = ActiveSheet
    s.Range("E1").Value = "Total sales"
    s.Range("E2").Value = WorksheetFunction.Sum(s.Range("B2:B11"))
    OrvTotal = Array("success", "Total written")
End Function
)";
    script_operations(
        {{"action-with-sheet",
          Json::array(
              {Json{{"status", "success"},
                    {"result", {{"type", "codes"}, {"codes", codes}, {"function_name", "OrvTotal"}}}}})}});
    const QString workbook = copy_test_workbook(QStringLiteral("orch_WeeklySales.xlsx"), dir.path(),
                                                QStringLiteral("weekly.xlsx"));

    CliRequest request;
    request.workbook = workbook;
    request.text = QStringLiteral("Write the total sales into E2");
    request.timeout_ms = 60000;
    const CliOutcome outcome = run_cli_request(request);

    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.last_status, QStringLiteral("success"));
    EXPECT_EQ(outcome.saved, dir.filePath(QStringLiteral("weekly_orvantel.xlsx")));
    PrivateCopy saved(outcome.saved);
    const auto rows = saved.book().worksheets().item(1).usedRange().values();
    ASSERT_GE(rows.size(), 2u);
    ASSERT_GE(rows[0].size(), 5u);
    EXPECT_EQ(rows[0][4].toString(), QStringLiteral("Total sales"));
    double expected = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        expected += rows[i][1].toDouble();
    EXPECT_DOUBLE_EQ(rows[1][4].toDouble(), expected);
}

TEST_F(CliTest, ConsoleWindowNeverDiscardsUnasked)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "--yes" : "no --yes");
        {
            ConsoleWindow console(*handler, yes);
            EXPECT_EQ(registered_objects::mainWindow, &console);
            EXPECT_EQ(console.ask_save(QStringLiteral("Save?")), yes ? SaveChoice::Save : SaveChoice::Cancel);
            EXPECT_EQ(console.confirm(QStringLiteral("Go on?")), std::optional<bool>(yes));
        }
        EXPECT_EQ(registered_objects::mainWindow, nullptr);
    }
}

} // namespace orv::test
