// Saving an analysis as a report: a finished export offers to open the file; a
// failed one is recorded and shown as a failure, never as a saved report, and
// an earlier file at the chosen path stays as it was.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "support/browser_recorder.h"

#include <QDesktopServices>

namespace orv::test
{

class SaveReportTest : public OrchestratorTest
{
  protected:
    void SetUp() override
    {
        OrchestratorTest::SetUp();
        script_operations(
            {{"analyze-sheet",
              Json::array({Json{{"status", "success"},
                                {"code", 0},
                                {"request_id", "rid-report"},
                                {"result", {{"response", "Sales grew."}, {"title", "Review"}}}}})}});
        load(QStringLiteral("orch_WeeklySales.xlsx"));
        handler->perform_operation(Json{{"name", "analyze_sheet"}});
        ASSERT_TRUE(wait_finished());
        output = dir.filePath(QStringLiteral("report.docx"));
        write_file(output, earlier);
    }
    void TearDown() override
    {
        SYS_FONTS = Json::object();
        OrchestratorTest::TearDown();
    }
    void saveReport()
    {
        window->dialogs.clear();
        window->messages.clear();
        handler->perform_operation(Json{
            {"name", "save_report"},
            {"params",
             {{"request_id", "rid-report"}, {"file_type", "word"}, {"file_path", output.toStdString()}}}});
    }

    const QByteArray earlier = "an earlier report";
    QString output;
};

TEST_F(SaveReportTest, AFailedExportIsAFailureAndKeepsTheEarlierFile)
{
    // No report fonts: the exporter refuses to start.
    SYS_FONTS = Json::object();
    saveReport();
    const ErrorDetail failed = AppErrors::Sys::FILE_HANDLE_ERROR.detail();
    EXPECT_TRUE(window->dialogs.empty()); // no "saved, open it?" question
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().message, failed.message + QStringLiteral("<br>") + failed.desc);
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
    EXPECT_EQ(read_file(output), earlier);
}

TEST_F(SaveReportTest, AFinishedExportReplacesTheFileAndOffersToOpenIt)
{
    load_document_fonts();
    window->answer_next({false, std::nullopt}); // not opened
    saveReport();
    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_EQ(window->dialogs[0].message, Messages::get_message(QStringLiteral("save_report_complete")));
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "success");
    EXPECT_TRUE(read_file(output).startsWith("PK"));
}

// Yes opens the saved file in the system's viewer (here the recorder in its place).
TEST_F(SaveReportTest, YesOpensTheSavedReportInTheSystemsViewer)
{
    BrowserRecorder viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "handle");
    load_document_fonts();
    window->answer_next({true, std::nullopt});
    saveReport();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(window->dialogs.size(), 1u);
    ASSERT_EQ(viewer.opened.size(), 1u);
    EXPECT_EQ(viewer.opened[0], QUrl::fromLocalFile(output));
}

} // namespace orv::test
