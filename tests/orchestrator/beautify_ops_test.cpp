// The beautification operations against the engine: live styling under one
// undo step, failures that end the operation, the chart question, escaped
// names in the chat, and large sheets styled on a copy on the pool and then
// written onto the live sheet.
#include "orchestrator/orchestrator_fixture.h"

#include "controller/window_ops/background_styling_worker.h"
#include "data/error_object/app_errors.h"
#include "data/source_manager/source_themes.h"
#include "data/window_object/messages.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/range_format.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QTimer>

namespace orv::test
{

namespace
{

// Two cells of the first row and one on each of rows 2, 3 and 4, so a change to the top row or to
// neighbouring rows below it shows. Formatting anywhere else goes unnoticed by these tests.
const QStringList PROBED_CELLS{QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("A2"),
                               QStringLiteral("B3"), QStringLiteral("C4")};

// Font, fill and number format of the probed cells, one text per cell.
QStringList formats_of(const xl::Worksheet& sheet)
{
    // The texts are made for comparing whole lists: a test takes one before and one after, and a
    // difference in one probed property of one cell makes the lists unequal. A missing number
    // format counts as an empty text. Borders, column widths and cell values are not part of it,
    // so editing a value leaves the list as it was.
    QStringList formats;
    for (const QString& address : PROBED_CELLS) {
        const xl::Range cell = sheet.range(address);
        const xl::Font font(cell);
        formats << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(font.bold())
                       .arg(font.size())
                       .arg(font.name())
                       .arg(font.color())
                       .arg(xl::Interior(cell).color())
                       .arg(xl::numberFormat(cell).value_or(QString()));
    }
    return formats;
}

// The text comes back by value, so a test can replace 【VAR1】 in it and compare the result with
// what the chat shows.
QString message(const char* key)
{
    return Messages::get_message(QString::fromLatin1(key));
}

} // namespace

// The tests run operations through the handler and read the outcome from the window's recorded
// messages and dialogs and from the operation history. The theme table and the styler are shared
// by the whole process, so what a test changes there has to be put back for the next one.
class BeautifyOpsTest : public OrchestratorTest
{
  protected:
    void SetUp() override
    {
        // A fatal assertion inside the base set-up returns only from that function; the macro
        // makes this one stop as well.
        ASSERT_NO_FATAL_FAILURE(OrchestratorTest::SetUp());
        // Saved before the development themes are loaded; the other way round, the teardown would
        // restore those instead of the table that was there before the test.
        saved_themes = source_manager::BEAUTIFY_SHEET_FORMAT;
        ASSERT_TRUE(source_manager::load_development_themes());
    }
    void TearDown() override
    {
        OrchestratorTest::TearDown();
        // Takes out a styler that a test installed. Left in place, it would be called by later
        // tests, and one that captured a finished test's locals by reference would touch dead
        // variables.
        BeautifySheetWorker::set_styler(nullptr);
        source_manager::BEAUTIFY_SHEET_FORMAT = saved_themes;
    }

    // Runs one operation; the result it signalled (null when none).
    Json run(const Json& operation)
    {
        // Starts as null and is overwritten by each signal, so the last result wins. Only what is
        // signalled before perform_operation returns is caught; the outcome of work that ends
        // later has to be read from the history or the messages.
        Json signalled;
        const auto connection =
            QObject::connect(handler.get(), &OperationHandler::operation_signal, handler.get(),
                             [&](const Json&, const Json& result) { signalled = result; });
        handler->perform_operation(operation);
        // The lambda refers to a local of this method, so the connection must not outlive the
        // call.
        QObject::disconnect(connection);
        return signalled;
    }

    xl::Worksheet sheet(const QString& name) const
    {
        return handler->get_excel_handler()->workbook().worksheets().item(name);
    }
    xl::Worksheet active() const { return handler->get_excel_handler()->active_sheet(); }

    // A sheet "Big" with more cells than are styled live (2,001 rows of 50
    // columns), made active; the first sheet refers to it by a formula.
    void add_big_sheet()
    {
        ExcelHandler& excel = *handler->get_excel_handler();
        // Read before the new sheet is added, so that it names the workbook's original first sheet
        // wherever the new one is placed.
        const QString first = excel.workbook().worksheets().item(1).name();
        xl::Rows rows;
        std::vector<QVariant> header;
        for (int c = 1; c <= 50; ++c)
            header.emplace_back(QStringLiteral("Col %1").arg(c));
        rows.push_back(header);
        // Each number tells its place: loop row r lands on sheet row r + 1, below the header, and
        // as c stays under 100 no two cells are equal. B2 comes from r = 1 and c = 2 and holds
        // 102.
        for (int r = 1; r <= 2000; ++r) {
            std::vector<QVariant> row;
            for (int c = 1; c <= 50; ++c)
                row.emplace_back(double(r * 100 + c));
            rows.push_back(row);
        }
        xl::Worksheet big = excel.add_sheet(QStringLiteral("Big"));
        // Column AX is the 50th (26 + 24), so the range matches the header plus 2,000 rows
        // exactly: 2,001 x 50 = 100,050 cells.
        big.range(QStringLiteral("A1:AX2001")).setValues(rows);
        // Z1 becomes 2 x 102 = 204. The reference would be lost if the sheet were swapped for its
        // styled copy, which is how a test can tell that the formats were written onto the live
        // sheet.
        sheet(first)
            .range(QStringLiteral("Z1"))
            .setValue(QStringLiteral("=Big!B2*2"));
        // The operations in these tests name no sheet, so the new one is made active in the
        // workbook and also named to the ExcelHandler.
        big.activate();
        excel.active_sheet(QStringLiteral("Big"));
    }

    // The messages whose text starts like the message of key (up to its placeholder).
    std::vector<ChatMessage> messages_like(const char* key) const
    {
        // Cuts the text at its first placeholder, so a message is found whatever was filled in:
        // "Styled 【VAR1】." would be searched as "Styled ". A text without a placeholder is
        // compared whole, and further text may still follow it in the chat.
        const QString start = message(key).section(QStringLiteral("【"), 0, 0);
        std::vector<ChatMessage> found;
        for (const ChatMessage& m : window->messages)
            if (m.message.startsWith(start))
                found.push_back(m);
        return found;
    }

    // The apply link of the last message that carries one.
    QString apply_link() const
    {
        // The capture ends at the closing quote, so it holds the whole address with its query but
        // nothing of the tag around it.
        static const QRegularExpression href(
            QStringLiteral("href=\"(vesk://window_ops/apply_beautify_sheet_bg[^\"]*)\""));
        // Searched from the newest message backwards. An empty result means that no link has been
        // offered yet, which the large-sheet test uses as its waiting condition.
        for (auto it = window->messages.rbegin(); it != window->messages.rend(); ++it)
            if (const auto match = href.match(it->message); match.hasMatch())
                return match.captured(1);
        return {};
    }

    // An optional like the table itself, so that a table that was not set is restored as not set.
    std::optional<Json> saved_themes;
};

TEST_F(BeautifyOpsTest, ToolbarStylesTheSheetLiveAndUndoBringsTheFormatsBack)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    const QStringList before = formats_of(active());

    const Json result = run(Json{{"name", "beautify_sheet"}});

    EXPECT_EQ(result["status"], "success");
    EXPECT_NE(formats_of(active()), before);
    const auto done = messages_like("beautify_sheet_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].message.contains(QStringLiteral("href=\"vesk://window/show_beautify_themes\"")));
    // No chart on the sheet: one is offered (and declined here).
    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_EQ(window->dialogs[0].message, message("beautify_chart_add"));
    // One step covers all the styling, so the single undo below has to bring back every probed
    // format.
    ASSERT_EQ(handler->get_ops_history().get_undo_count(), 1);

    handler->undo_operation();
    EXPECT_EQ(formats_of(active()), before);
}

TEST_F(BeautifyOpsTest, GalleryStylingIsOneUndoStepAndShowsTheThemeNameAsText)
{
    // A changed copy replaces the table as a whole. The name holds markup and an ampersand, so a
    // message that inserted it unescaped would differ from the expected text.
    Json themes = *source_manager::BEAUTIFY_SHEET_FORMAT;
    ASSERT_TRUE(themes.contains("business"));
    themes["business"]["name"] = "<b>R&D</b>";
    source_manager::BEAUTIFY_SHEET_FORMAT = themes;
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    const QStringList before = formats_of(active());

    run(Json{{"name", "beautify_table"}, {"theme", "business"}, {"params", Json::object()}});

    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].message,
              message("beautify_sheet_complete_nochoice")
                  .replace(QStringLiteral("【VAR1】"), QStringLiteral("&lt;b&gt;R&amp;D&lt;/b&gt;")));
    // With a theme given by the caller, no chart is offered, unlike the toolbar's run without one.
    EXPECT_TRUE(window->dialogs.empty());
    ASSERT_EQ(handler->get_ops_history().get_undo_count(), 1);
    handler->undo_operation();
    EXPECT_EQ(formats_of(active()), before);
}

TEST_F(BeautifyOpsTest, AFailedStylingEndsTheOperationAsAFailure)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    source_manager::BEAUTIFY_SHEET_FORMAT = Json::object(); // no theme to apply

    run(Json{{"name", "beautify_sheet"}});

    // The last history entry is the operation just run. The failure has to be recorded there as
    // well as told in the chat, and it must leave neither an undo step nor a running task.
    const Json& record = handler->get_ops_history().history().back();
    EXPECT_EQ(record["status"], "failure");
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_TRUE(window->messages[0].message.startsWith(message("beautify_sheet_failure")));
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
    EXPECT_TRUE(messages_like("beautify_sheet_bg_start").empty());
    EXPECT_TRUE(window->dialogs.empty()) << "no chart is offered after a failure";
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0);
    EXPECT_TRUE(handler->is_task_finished());
}

TEST_F(BeautifyOpsTest, ASelectedChartAsksFirstAndAnAbortChangesNothing)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    auto made = handler->get_excel_handler()->process_operation(
        Json::array({Json{{"Insert Bar Chart", Json::object()}}}));
    ASSERT_TRUE(made && made->chart);
    // The selection is what brings up the question; the first test runs the same operation without
    // a selected chart and gets only the offer to add one.
    made->chart->select();
    const QStringList before = formats_of(active());
    // The answer is queued before the run because the dialog is answered while the operation is
    // still being performed.
    window->answer_next({std::nullopt, std::nullopt}); // abort

    const Json result = run(Json{{"name", "beautify_sheet"}});

    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_EQ(window->dialogs[0].dialog_type, QStringLiteral("triple_confirm"));
    // The abort shows both in the signalled result and in the history, as a state of its own and
    // not as a failure.
    EXPECT_EQ(result["status"], "cancelled");
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "cancelled");
    EXPECT_TRUE(window->messages.empty());
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0);
    EXPECT_EQ(formats_of(active()), before);
}

TEST_F(BeautifyOpsTest, ChartNamesReachTheChatEscapedAndTheGalleryLinkEncoded)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    auto made = handler->get_excel_handler()->process_operation(
        Json::array({Json{{"Insert Bar Chart", Json::object()}}}));
    ASSERT_TRUE(made && made->chart);
    // The engine keeps the names it gives charts ("Chart 1" and the like).
    const QString name = made->chart->name();
    // A name such as "Chart 1" becomes "Chart%201". The check below makes sure the two differ;
    // otherwise the link test would pass even if nothing were encoded.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name));
    ASSERT_NE(encoded, name) << "a name with a character a query must encode";

    run(Json{{"name", "beautify_chart"}, {"params", {{"chart_name", name.toStdString()}}}});
    const auto styled = messages_like("beautify_chart_beautified");
    ASSERT_EQ(styled.size(), 1u);
    // The closing quote is part of the expected text, so the link must end right after the encoded
    // name.
    EXPECT_TRUE(styled[0].message.contains(
        QStringLiteral("href=\"vesk://window/show_beautify_themes_chart?chart_name=") + encoded +
        QLatin1Char('"')))
        << styled[0].message.toStdString();

    // A chart chosen in the gallery gets no message of its own.
    window->messages.clear();
    run(Json{
        {"name", "beautify_chart"}, {"theme", "business"}, {"params", {{"chart_name", name.toStdString()}}}});
    EXPECT_TRUE(messages_like("beautify_chart_beautified").empty());

    // Titles are the workbook's words: shown as text.
    xl::setHasTitle(made->chart->chart(), true);
    // The ampersand and the angle brackets have to arrive as entities; the list shows the title in
    // square brackets, as "[R&amp;D &lt;2026&gt;]".
    xl::chartTitle(made->chart->chart())->setText(QStringLiteral("R&D <2026>"));
    run(Json{{"name", "beautify_sheet"}});
    const auto listed = messages_like("beautify_chart_exist");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].message.contains(QStringLiteral("[R&amp;D &lt;2026&gt;]")))
        << listed[0].message.toStdString();
    EXPECT_TRUE(listed[0].message.contains(QStringLiteral("href=\"vesk://window/beautify_chart\"")));
}

TEST_F(BeautifyOpsTest, TheServicesFormatsAreOneUndoStep)
{
    // The scripted reply formats A1:C4, which takes in all five probed cells, with bold and a fill
    // together, so the undo count shows whether they share one step.
    script_operations(
        {{"beautify-sheet",
          Json::array({Json{
              {"status", "success"},
              {"code", 0},
              {"result",
               {{"formats", {{"A1:C4", Json::array({{{"bold", true}, {"background-color", "#FFFF00"}}})}}},
                {"message", "Styled."}}}}})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    const QStringList before = formats_of(active());

    run(Json{{"name", "beautify_sheet_remote"}});
    // The request is answered after the dispatch has returned, so the test waits for the history
    // entry to leave "running" before it looks at the sheet.
    ASSERT_TRUE(
        wait_until([&] { return handler->get_ops_history().history().back()["status"] != "running"; }));

    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "success");
    EXPECT_NE(formats_of(active()), before);
    ASSERT_EQ(handler->get_ops_history().get_undo_count(), 1);
    handler->undo_operation();
    EXPECT_EQ(formats_of(active()), before);
}

// The large-sheet road end to end, with the real styling on its own engine:
// the dispatch returns at once and the event loop keeps running while the
// copy is styled; the result is offered, declined, refused once the sheet has
// changed, and applied onto the live sheet when it is as it was.
TEST_F(BeautifyOpsTest, ALargeSheetIsStyledOnACopyAndItsFormatsAppliedToTheLiveSheet)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    add_big_sheet();
    const QString first = sheet_names().front();
    const QStringList before = formats_of(sheet(QStringLiteral("Big")));
    // Counts turns of the GUI thread's event loop, one for every 20 ms at best. Styling that
    // blocked that thread would hold the count down.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    window->answer_next({false, std::nullopt}); // the offer when the styling is done

    const Json result =
        run(Json{{"name", "beautify_table"}, {"theme", "business"}, {"params", Json::object()}});

    // Success here speaks for the dispatch alone: the styling is still to come, so there is no
    // dialog and no undo step yet.
    EXPECT_EQ(result["status"], "success");
    EXPECT_TRUE(window->dialogs.empty()) << "the dispatch returns before the styling is done";
    ASSERT_EQ(messages_like("beautify_sheet_bg_start").size(), 1u);
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0) << "nothing changed yet";
    // The message with the link marks the end of the background work. The real styling of 100,050
    // cells runs here, hence a limit of four minutes.
    ASSERT_TRUE(wait_until([&] { return !apply_link().isEmpty(); }, 240000));
    EXPECT_GE(ticks, 3) << "the event loop ran while the copy was styled";
    timer.stop();
    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_EQ(
        window->dialogs[0].message,
        message("beautify_sheet_bg_replace").replace(QStringLiteral("【VAR1】"), QStringLiteral("Big")));
    EXPECT_EQ(formats_of(sheet(QStringLiteral("Big"))), before) << "declined: the live sheet is untouched";
    const QString link = apply_link();
    EXPECT_TRUE(link.startsWith(QStringLiteral("vesk://window_ops/apply_beautify_sheet_bg?copy_id=")));
    EXPECT_FALSE(link.contains(QStringLiteral("xlsx"))) << "the link names no file";

    // Changed since the copy: refused, nothing written.
    xl::Range cell = sheet(QStringLiteral("Big")).range(QStringLiteral("C5"));
    // C5 holds 403 (r = 4, c = 3) and is not a probed cell, so the edit makes the sheet differ
    // from its copy without disturbing the comparison of formats.
    const QVariant kept = cell.value();
    cell.setValue(QStringLiteral("edited"));
    window->answer_next({true, std::nullopt});
    handler->handle_window_ops_link(QUrl(link));
    ASSERT_EQ(messages_like("beautify_sheet_bg_changed").size(), 1u);
    EXPECT_EQ(formats_of(sheet(QStringLiteral("Big"))), before);
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0);

    // As it was again: the formats go onto the live sheet, under one undo step.
    cell.setValue(kept);
    // The refusal has not used up the link: with the old value back, the same address is accepted.
    window->answer_next({true, std::nullopt});
    handler->handle_window_ops_link(QUrl(link));
    const QStringList styled = formats_of(sheet(QStringLiteral("Big")));
    EXPECT_NE(styled, before);
    ASSERT_EQ(messages_like("beautify_sheet_complete").size(), 1u);
    EXPECT_EQ(messages_like("beautify_sheet_complete")[0].avatar, QStringList{QStringLiteral("positive")});
    EXPECT_EQ(sheet(first).range(QStringLiteral("Z1")).value(), QVariant(2.0 * 102))
        << "formulas that refer to the sheet still do";
    ASSERT_EQ(handler->get_ops_history().get_undo_count(), 1);

    handler->undo_operation();
    EXPECT_EQ(formats_of(sheet(QStringLiteral("Big"))), before);

    // Applied once: the link is spent.
    window->messages.clear();
    // The undo has put the sheet back as it was when copied, so a changed sheet cannot be the
    // reason for this refusal; it comes from the link having been used.
    handler->handle_window_ops_link(QUrl(link));
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_TRUE(window->messages[0].message.startsWith(AppErrors::Sys::FILE_HANDLE_ERROR.detail().message));
}

TEST_F(BeautifyOpsTest, AFailedBackgroundStylingIsReportedAndOffersNothing)
{
    // Stands in for the real styling and returns no result, which the worker reports as a failure.
    BeautifySheetWorker::set_styler(
        [](const QString&, const std::optional<QString>&,
           const std::shared_ptr<const Json>&) -> std::optional<Json> { return std::nullopt; });
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    add_big_sheet();

    run(Json{{"name", "beautify_table"}, {"theme", "business"}, {"params", Json::object()}});

    // The first message announces the background work and the second reports how it ended.
    ASSERT_TRUE(wait_until([&] { return window->messages.size() == 2; }));
    EXPECT_EQ(window->messages[1].avatar, QStringList{QStringLiteral("negative")});
    EXPECT_TRUE(window->dialogs.empty());
    EXPECT_TRUE(apply_link().isEmpty());
    EXPECT_TRUE(handler->is_task_finished());
}

TEST_F(BeautifyOpsTest, TheWorkerKeepsTheThemeTableItWasGiven)
{
    // Holds the styler back until the GUI thread has replaced the table, so the outcome does not
    // depend on which thread is faster.
    QSemaphore replaced;
    std::optional<Json> seen;
    BeautifySheetWorker::set_styler([&](const QString&, const std::optional<QString>&,
                                        const std::shared_ptr<const Json>& themes) -> std::optional<Json> {
        // Waits on the worker's thread, for at most a minute, so a test that stops early cannot
        // block the pool for good.
        replaced.tryAcquire(1, 60000); // the GUI thread has put a new table in place
        seen = *themes;
        return std::nullopt;
    });
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    add_big_sheet();
    // A copy, taken before the run, because the table itself is replaced while the worker is
    // waiting.
    const Json original = *source_manager::BEAUTIFY_SHEET_FORMAT;

    run(Json{{"name", "beautify_table"}, {"theme", "business"}, {"params", Json::object()}});
    // The worker was started with the earlier table; had it read the shared one when it came to
    // style, it would see only "other".
    source_manager::BEAUTIFY_SHEET_FORMAT = Json{{"other", Json::object()}};
    replaced.release();

    // The second message comes after the styler has returned, so the value it stored can be read
    // here without a lock.
    ASSERT_TRUE(wait_until([&] { return window->messages.size() == 2; }));
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, original);
}

} // namespace orv::test
