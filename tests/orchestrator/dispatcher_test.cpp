// The dispatcher: the workbook check, the table of names, the chat requests'
// payloads and parameters, and what an operation that fails leaves behind.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"

#include <QDir>

namespace orv::test
{

// Shared base of the dispatcher tests. An operation goes in through the fixture's handler, and a
// test then reads its effects from three places: the result caught by run, the operation history,
// and the messages, dialogs and progress kept by the fixture's window. Scripted service replies
// are wrapped with answer.
class DispatcherTest : public OrchestratorTest
{
  protected:
    // Runs one operation and returns the result the dispatcher signalled (null when none).
    Json run(const Json& operation, const Json& kwargs = Json::object())
    {
        // Stays null when perform_operation returns without a signal, which is how the failure
        // tests recognise a failed operation. With several signals the last result would win.
        Json signalled;
        // The slot writes into a local by reference, and the value is read as soon as
        // perform_operation returns. So run catches what is signalled during the dispatch, such as
        // status "running" for a service request, and not what a later answer brings.
        const auto connection =
            QObject::connect(handler.get(), &OperationHandler::operation_signal, handler.get(),
                             [&](const Json&, const Json& result) { signalled = result; });
        handler->perform_operation(operation, kwargs);
        // The connection must go before the return: the handler outlives this call, and a later
        // signal would write into a local that no longer exists.
        QObject::disconnect(connection);
        return signalled;
    }

    // Wraps a result in the success envelope of the service. For example answer({{"response",
    // "ok"}}) gives status "success", code 0 and a result object holding that response.
    static Json answer(const Json& result)
    {
        return Json{{"status", "success"}, {"code", 0}, {"result", result}};
    }
};

// No workbook is loaded here, so even undo, which needs no service, must stop at the workbook
// check.
TEST_F(DispatcherTest, WithoutWorkbookOnlyTheLostExcelNoticeAppears)
{
    handler->perform_operation(Json{{"name", "undo"}});
    EXPECT_EQ(window->statuses, std::vector<QString>{QStringLiteral("file_close")});
    ASSERT_EQ(window->messages.size(), 1u);
    const ErrorDetail lost = AppErrors::Excel::APP_DOWN.detail();
    // The bubble joins the message and the description of the error with an HTML line break.
    EXPECT_EQ(window->messages[0].message, lost.message + QStringLiteral("<br>") + lost.desc);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
    // Empty progress and empty history show that the check comes before the status bar starts and
    // before the operation is recorded.
    EXPECT_TRUE(window->progress.empty());
    EXPECT_TRUE(handler->get_ops_history().history().empty());
}

// One row of the operation table as the dispatcher must run it.
struct TableCase {
    // Looked up by the dispatcher and also used as the test name suffix, so it must be unique and
    // made of letters, digits and underscores.
    const char* name;
    bool snapshot;    // a copy is saved before it runs: one undo step
    bool clears_flag; // a service request stays pending after the dispatch
    // Expected as the message of the signalled result. Several names may share one text, and for
    // ai it is empty.
    const char* result;
};

// The table in its order. ai_generate and the spelling checks take a snapshot
// so that their changes can be undone, and ai sends its request through the
// pool like the others.
const std::vector<TableCase> TABLE{
    {"chart_copy", false, false, "操作 2 已执行"},
    {"undo", false, false, "Undo complete"},
    {"redo", false, false, "Redo complete"},
    {"open_test", false, false, "操作 Open Test 已执行"},
    {"spell", true, false, "操作 spell 已执行"},
    {"check_spell_remote", true, false, "操作 spell 已执行"},
    {"check_spell_continue", true, false, "操作 spell 已执行"},
    {"check_integrity", false, false, "操作 Integrity 已执行"},
    {"check_all", true, true, "操作 Check All 已执行"},
    {"beautify_sheet_remote", true, false, "操作 Beautify 已执行"},
    {"beautify_sheet", true, false, "操作 Beautify 已执行"},
    {"beautify_table", true, false, "操作 Beautify Table 已执行"},
    {"beautify_chart", false, false, "操作 Beautify Chart 已执行"},
    {"show_beautify_themes_chart", false, false, "操作 Beautify Theme 已执行"},
    {"show_beautify_themes", false, false, "操作 Beautify Theme 已执行"},
    {"analyze_sheet", false, true, "操作 Analyze 已执行"},
    {"save_report", false, false, "操作 Generate Report 已执行"},
    {"ai_action", true, true, "操作 AI Action 已执行"},
    {"ai_think", false, true, "操作 AI Think 已执行"},
    {"ai_generate", true, true, "操作 AI Generate 已执行"},
    {"ai", true, true, ""},
};

// Compares the real table with TABLE index by index, so adding, removing or moving a row means
// changing both.
TEST(OperationTable, HoldsEveryNameOnceInItsOrder)
{
    const auto rows = OperationHandler::operation_table();
    // Must be an ASSERT: the loop runs over rows but also indexes TABLE, and a longer table would
    // read past its end.
    ASSERT_EQ(rows.size(), TABLE.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(TABLE[i].name);
        EXPECT_STREQ(rows[i].name, TABLE[i].name);
        // Compares addresses, not contents: the lookup has to return the very row of the table.
        // This also catches a repeated name, because the lookup can match just one of the two
        // rows.
        EXPECT_EQ(OperationHandler::find_operation(QString::fromLatin1(TABLE[i].name)), &rows[i]);
        EXPECT_EQ(rows[i].takes_snapshot, TABLE[i].snapshot);
        EXPECT_EQ(rows[i].clears_flag, TABLE[i].clears_flag);
        EXPECT_STREQ(rows[i].result_text, TABLE[i].result);
    }
    // An unknown name gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(OperationHandler::find_operation(QStringLiteral("pivot")), nullptr);
}

// Each service method is written once, in the row that sends it, with the
// handler its answer is carried out by.
TEST(OperationTable, EachServiceMethodBelongsToOneRowWithItsHandler)
{
    // Pairs of service method and owning row. One row may own several methods: ai_action has the
    // first request and also the repair request, reaction-with-sheet.
    const std::vector<std::pair<const char*, const char*>> owners{
        {"check-complex-integrity", "check_all"},    {"check-data-integrity", "check_all"},
        {"beautify-sheet", "beautify_sheet_remote"}, {"beautify-sheet-analysis", "beautify_sheet"},
        {"analyze-sheet", "analyze_sheet"},          {"analyze-sheet-stats", "analyze_sheet"},
        {"analyze-sheet-summary", "analyze_sheet"},  {"action-with-sheet", "ai_action"},
        {"reaction-with-sheet", "ai_action"},        {"think-with-sheet", "ai_think"},
        {"generate-data-sheet", "ai_generate"},      {"AI", "ai"},
    };
    // Counts the filled method slots of the table, to be compared with the size of the list above.
    std::size_t named = 0;
    for (const OperationRow& row : OperationHandler::operation_table()) {
        for (const ServiceMethod& method : row.methods) {
            // A row may have slots without a name; they stand for no method and are passed over.
            if (!method.name)
                continue;
            ++named;
            SCOPED_TRACE(method.name);
            // A named method without an answer handler would leave its reply with nothing to carry
            // it out.
            EXPECT_NE(method.answer, nullptr);
        }
    }
    // The twelve listed names are distinct and each is looked up below, so an equal count leaves
    // no room in the table for an unlisted or repeated method.
    EXPECT_EQ(named, owners.size());
    for (const auto& [method, row] : owners) {
        SCOPED_TRACE(method);
        const auto route = OperationHandler::find_method(QString::fromLatin1(method));
        // An ASSERT, because the optional is dereferenced in the next lines.
        ASSERT_TRUE(route.has_value());
        EXPECT_STREQ(route->row.name, row);
        EXPECT_STREQ(route->method.name, method);
    }
    EXPECT_FALSE(OperationHandler::find_method(QStringLiteral("pivot-with-sheet")).has_value());
}

// Runs the same test body once for each TableCase, with service answers scripted and a workbook
// loaded beforehand.
class DispatcherRoutes : public DispatcherTest, public ::testing::WithParamInterface<TableCase>
{
  protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the fixture stands around everything
        // this class adds.
        DispatcherTest::SetUp();
        // Replies for the methods behind check_all, analyze_sheet, ai_action, ai_think and
        // ai_generate. The action is answered with an impossibility, so this test runs no
        // generated code.
        script_operations(
            {{"analyze-sheet", Json::array({answer({{"response", "Sales grew."}})})},
             {"action-with-sheet",
              Json::array({answer({{"type", "impossibility"}, {"message", "Cannot."}})})},
             {"think-with-sheet", Json::array({answer({{"response", "Week 10."}})})},
             {"check-data-integrity", Json::array({answer({{"Unique Column", {{"A", "Week"}}}})})},
             {"generate-data-sheet",
              Json::array({answer({{"Generated", {{"header", {"a"}}, {"data", {{1}}}}}})})}});
        load(QStringLiteral("orch_WeeklySales.xlsx"));
        // The working folder belongs to the whole process, so the old one is kept to be put back
        // after the test.
        previous_folder = QDir::currentPath();
        QDir::setCurrent(dir.path()); // chart_copy writes its picture into the working folder
    }
    void TearDown() override
    {
        // Without this the next test in the same process would start in this test's folder.
        QDir::setCurrent(previous_folder);
        DispatcherTest::TearDown();
    }
    // Set in SetUp after the workbook is loaded and read in TearDown.
    QString previous_folder;
};

// Checks a row twice: straight after the dispatch, when a service request is still running, and
// again once the work has finished.
TEST_P(DispatcherRoutes, EveryNameRunsAsItsRowSays)
{
    const TableCase c = GetParam();
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address. The loaded sheet has no chart, so one is inserted first, or chart_copy would
    // fail.
    if (c.name == std::string("chart_copy"))
        handler->get_excel_handler()->process_operation(
            Json::array({Json{{"Insert Bar Chart", Json::object()}}}));
    // The reply has to be queued before the run, because the dialog opens during it.
    if (c.name == std::string("save_report"))
        window->answer_next({false, std::nullopt}); // the notice that no analysis is stored
    // Gives the local check a small word list of its own, one word and a number per line, so the
    // row does not depend on a dictionary installed elsewhere.
    if (c.name == std::string("spell")) {
        const QString words = dir.filePath(QStringLiteral("zh-words.txt"));
        write_file(words, "销售 100\n");
        setConfig("zh", "spell", {{"path", words.toStdString()}});
    }
    // The text goes along for every row, since a chat request without it fails; the names that
    // need no text run with it too.
    const Json result = run(Json{{"name", c.name}, {"text", "Add up the sales"}});

    // Guards the front() calls below, which are undefined on an empty list.
    ASSERT_FALSE(window->progress.empty());
    EXPECT_EQ(window->progress.front().message, Messages::get_message(QStringLiteral("status_start")));
    EXPECT_EQ(window->progress.front().percent, 5);
    const Json& record = handler->get_ops_history().history().back();
    EXPECT_EQ(record["name"], c.name);
    EXPECT_EQ(result["message"], c.result);
    // The signalled snapshot is a string exactly when the row takes one, and the undo count then
    // rises from 0 to 1.
    EXPECT_EQ(result["snapshot"].is_string(), c.snapshot);
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), c.snapshot ? 1 : 0);
    // For analyze_sheet the flag is cleared, so the task is unfinished and the status is
    // "running"; for spell the task is already finished and the status is "success".
    EXPECT_EQ(handler->is_task_finished(), !c.clears_flag);
    EXPECT_EQ(result["status"], c.clears_flag ? "running" : "success");
    ASSERT_TRUE(wait_finished());
    // The record is fetched again after the wait, because a service row was still "running" before
    // it and must have turned to "success".
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "success");
    // Whatever its road, the status bar runs to its end and goes back to ready.
    EXPECT_EQ(window->progress.back().percent, 100) << window->progress.back().message.toStdString();
    EXPECT_GT(window->progress.back().estimate_ms_time, 0);
}

// The beautification rows need themes, charts and answers of their own:
// beautify_ops_test runs them.
std::vector<TableCase> routed_here()
{
    // Drops the names that begin with "beautify_". The two show_beautify_themes names contain the
    // word but do not start with it, so they stay: 17 of the 21 rows remain.
    std::vector<TableCase> rows;
    for (const TableCase& c : TABLE)
        if (!QString::fromLatin1(c.name).startsWith(QStringLiteral("beautify_")))
            rows.push_back(c);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, DispatcherRoutes, ::testing::ValuesIn(routed_here()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name once, which the table names satisfy. A failure then
                             // shows the operation, for example undo, instead of an index.
                             return std::string(info.param.name);
                         });

// Three runs cover the sheet gallery, a chart gallery with a name and a chart gallery without one.
TEST_F(DispatcherTest, GalleryLinksOpenTheGalleriesWithOnlyTheChartName)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    run(Json{{"name", "show_beautify_themes"}, {"params", {{"file_path", "/tmp/x"}}}});
    run(Json{{"name", "show_beautify_themes_chart"}, {"params", {{"chart_name", "Sales"}, {"x", 1}}}});
    run(Json{{"name", "show_beautify_themes_chart"}, {"params", Json::object()}});
    ASSERT_EQ(window->galleries.size(), 3u);
    EXPECT_EQ(window->galleries[0].kind, QStringLiteral("sheet"));
    EXPECT_EQ(window->galleries[1].kind, QStringLiteral("chart"));
    // The extra key x is dropped on the way to the gallery.
    EXPECT_EQ(window->galleries[1].params, Json({{"chart_name", "Sales"}}));
    // A missing chart name arrives as an explicit null, so the key is present in both cases.
    EXPECT_EQ(window->galleries[2].params, Json({{"chart_name", nullptr}}));
}

// Declining the warning must stop the data check but keep the spelling correction made before it.
TEST_F(DispatcherTest, CheckAllOverTheBudgetSendsOnlyWhenTheUserAgrees)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // Over the budget the spelling runs first, with the local dictionary.
    const QString dictionary = dir.filePath(QStringLiteral("en-words.txt"));
    // The word is lower case in the list while the cell holds "Weak"; the expected "Week" shows
    // that the correction keeps the capital.
    write_file(dictionary, "week 100\n");
    setConfig("en", "spell", {{"path", dictionary.toStdString()}});
    handler->get_excel_handler()->active_sheet().range(QStringLiteral("A2")).setValue(QStringLiteral("Weak"));
    // Language and token limit are globals shared with the other tests, so their old values are
    // kept for restoring.
    const auto ui_lang = UI_LANG;
    UI_LANG = QStringLiteral("en");
    const int limit = GENERAL_TOKEN_LIMIT;
    GENERAL_TOKEN_LIMIT = 1;                    // every sheet is over the budget
    // Queued answers are used in the order the dialogs open, so these two lines must follow the
    // order of the steps: spelling first, then the budget warning.
    window->answer_next({true, std::nullopt});  // the correction Weak → Week
    window->answer_next({false, std::nullopt}); // the warning
    const Json result = run(Json{{"name", "check_all"}});
    // Both globals are restored before the first ASSERT, which would leave the function on failure
    // and carry the changed values into later tests.
    GENERAL_TOKEN_LIMIT = limit;
    UI_LANG = ui_lang;
    ASSERT_EQ(window->dialogs.size(), 2u);
    EXPECT_TRUE(window->dialogs[0].message.startsWith(QStringLiteral("Weak")))
        << window->dialogs[0].message.toStdString();
    EXPECT_EQ(window->dialogs[1].message, Messages::get_message(QStringLiteral("check_sheet_warning")));
    EXPECT_EQ(handler->get_excel_handler()->active_sheet().range(QStringLiteral("A2")).value(),
              QVariant(QStringLiteral("Week")));
    EXPECT_TRUE(result["snapshot"].is_string()); // the correction can be undone
    // The row clears the flag for a pending request, but with nothing sent there is nothing to
    // wait for, so the task has to count as finished.
    EXPECT_TRUE(handler->is_task_finished());
    EXPECT_TRUE(operation_requests("check-data-integrity").empty()); // nothing was sent
    EXPECT_EQ(result["message"], "操作 Check All 已执行");
}

// Japanese has no local dictionary: the spelling step is passed over and the
// data check still asks before sending.
TEST_F(DispatcherTest, CheckAllWithoutALocalDictionaryStillChecksTheData)
{
    // One answer is queued here, against two in the test before, because no correction dialog is
    // expected.
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    const auto ui_lang = UI_LANG;
    UI_LANG = QStringLiteral("ja");
    const int limit = GENERAL_TOKEN_LIMIT;
    GENERAL_TOKEN_LIMIT = 1;
    window->answer_next({false, std::nullopt});
    run(Json{{"name", "check_all"}});
    GENERAL_TOKEN_LIMIT = limit;
    UI_LANG = ui_lang;
    // A single dialog, and that one the warning, shows that the spelling step asked nothing and
    // did not end the operation early.
    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_EQ(window->dialogs[0].message, Messages::get_message(QStringLiteral("check_sheet_warning")));
}

TEST_F(DispatcherTest, CheckAllRunsTheServiceRuleSetOverTheLiveTable)
{
    // The scripted rule says that column A, headed Week, must hold unique values.
    script_operations(
        {{"check-data-integrity", Json::array({answer({{"Unique Column", {{"A", "Week"}}}})})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // An unsaved edit repeats a week: the check sees it.
    xl::Worksheet sheet = handler->get_excel_handler()->active_sheet();
    // Copies the value of A2 into A3 in the open workbook without saving, so a check that read the
    // file on disk would find no repeat.
    sheet.range(QStringLiteral("A3")).setValue(sheet.range(QStringLiteral("A2")).value());
    run(Json{{"name", "check_all"}});
    ASSERT_TRUE(wait_finished());
    ASSERT_FALSE(window->messages.empty());
    const ChatMessage& bubble = window->messages.back();
    EXPECT_EQ(bubble.table_type, QStringLiteral("check_all"));
    EXPECT_EQ(bubble.table_data["click_column"], 3);
    // Searches the table rows for the one with the non-unique label first and the cells third.
    // Both cells are expected, the first occurrence as well as its repeat.
    bool named = false;
    for (const Json& row : bubble.table_data["table_data"])
        named =
            named || (row[0] == ExcelMessages::get_message(QStringLiteral("non_unique_cols")).toStdString() &&
                      row[2] == Json::array({"A2", "A3"}));
    EXPECT_TRUE(named) << bubble.table_data.dump();
}

// The user moves to another sheet while the service works: the rules still
// run over the sheet the check was asked for.
TEST_F(DispatcherTest, CheckAllRunsTheRulesOnTheSheetItWasAskedFor)
{
    script_operations(
        {{"check-data-integrity", Json::array({answer({{"Unique Column", {{"A", "Week"}}}})})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    ExcelHandler* excel = handler->get_excel_handler();
    xl::Worksheet sheet = excel->active_sheet();
    sheet.range(QStringLiteral("A3")).setValue(sheet.range(QStringLiteral("A2")).value());
    run(Json{{"name", "check_all"}});
    // The switch comes after the dispatch and before the wait. The new sheet is empty, so rules
    // run over the active sheet would not report A2 and A3.
    excel->add_sheet(QStringLiteral("Elsewhere")).activate();
    ASSERT_TRUE(wait_finished());
    ASSERT_FALSE(window->messages.empty());
    const ChatMessage& bubble = window->messages.back();
    bool named = false;
    for (const Json& row : bubble.table_data["table_data"])
        named = named || row[2] == Json::array({"A2", "A3"});
    EXPECT_TRUE(named) << bubble.table_data.dump();
}

// An unknown name is not treated as a failure: the status bar starts, the result is signalled and
// the record says success.
TEST_F(DispatcherTest, UnknownNameIsRecordedAsDoneWithItsName)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    const Json result = run(Json{{"name", "pivot"}});
    EXPECT_EQ(window->progress.front().percent, 5);
    EXPECT_EQ(result["status"], "success");
    // The message carries the name that was asked for, since there is no table row to take a text
    // from.
    EXPECT_EQ(result["message"], "未知操作: pivot");
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "success");
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0);
    EXPECT_TRUE(handler->is_task_finished());
}

// Two failures of different kinds in one session, so the second also shows that the first did not
// block the handler.
TEST_F(DispatcherTest, FailingOperationEndsTheWaitAndRecordsTheFailure)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The sheet has no chart to copy; and a chat request without text cannot be sent.
    const Json chart = run(Json{{"name", "chart_copy"}});
    // A failed operation signals no result, so run returns its initial null.
    EXPECT_TRUE(chart.is_null());
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
    EXPECT_TRUE(handler->is_task_finished());
    EXPECT_EQ(window->progress.back().message, Messages::get_message(QStringLiteral("status_error")));
    // The bar is taken to 100 on an error too; otherwise it would seem to be still working.
    EXPECT_EQ(window->progress.back().percent, 100);

    // No text key is given, so the request fails before it is sent.
    const Json chat = run(Json{{"name", "ai_action"}});
    EXPECT_TRUE(chat.is_null());
    EXPECT_TRUE(handler->is_task_finished());
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
    // One message for each of the two failures; index 1 belongs to the chat request.
    ASSERT_EQ(window->messages.size(), 2u);
    EXPECT_EQ(window->messages[1].avatar, QStringList{QStringLiteral("negative")});
    // ai_action is a row that takes a snapshot, yet a run that fails this way must not leave an
    // undo step.
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0);
}

TEST_F(DispatcherTest, ChatRequestsCarryTheirSamplesAndRetryParameters)
{
    // The generate reply is a success envelope around an empty object, so it arrives correctly but
    // holds nothing to write.
    script_operations({{"think-with-sheet", Json::array({answer({{"response", "Week 10 sold most."}})})},
                       {"generate-data-sheet", Json::array({answer(Json::object())})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));

    trigger(QStringLiteral("ai_think"), QStringLiteral("Which week sold most?"),
            Json{{"text_retry_times", 1}, {"chat_index", 4}});
    // The first request has to finish before the next is triggered, which also fixes the order of
    // the two history records checked below.
    ASSERT_TRUE(wait_finished());
    trigger(QStringLiteral("ai_generate"), QStringLiteral("Make a price list"),
            Json{{"text_retry_times", 0}});
    ASSERT_TRUE(wait_finished());

    const Json think = Json::parse(operation_requests("think-with-sheet").at(0).body);
    // A retry count of 1 sends both the count and the index of the retried message.
    EXPECT_EQ(think["param"], (Json{{"text_retry_times", 1}, {"chat_index", 4}}));
    EXPECT_EQ(think["data"]["data"]["active_sheet_data"].size(), 29u); // every row but the header
    const Json generate = Json::parse(operation_requests("generate-data-sheet").at(0).body);
    // A count of 0 is no retry, so the parameters stay an empty object instead of carrying a zero.
    EXPECT_EQ(generate["param"], Json::object());
    // The generate request describes a new table and goes out without rows of the active sheet.
    EXPECT_FALSE(generate["data"]["data"].contains("active_sheet_data"));

    // The think answer is placed at the retried message; the empty generate answer fails quietly.
    EXPECT_EQ(window->messages.at(0).message, QStringLiteral("Week 10 sold most."));
    EXPECT_EQ(window->messages.at(0).chat_index, std::optional<int>(4));
    EXPECT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(handler->get_ops_history().history()[0]["status"], "success");
    EXPECT_EQ(handler->get_ops_history().history()[1]["status"], "failure");
}

// Three requests in a row: parameters in both places, retry values only, then nothing. What one
// request received must not show up in the next.
TEST_F(DispatcherTest, OperationParamsTakePrecedenceAndAreNeverShared)
{
    script_operations({{"think-with-sheet", Json::array({answer({{"response", "ok"}})})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // Both arguments have params with the same key, so the value that arrives tells which one won.
    handler->perform_operation(Json{{"name", "ai_think"}, {"text", "a"}, {"params", {{"from", "operation"}}}},
                               Json{{"params", {{"from", "kwargs"}}}});
    ASSERT_TRUE(wait_finished());
    handler->perform_operation(Json{{"name", "ai_think"}, {"text", "b"}}, Json{{"text_retry_times", 2}});
    ASSERT_TRUE(wait_finished());
    handler->perform_operation(Json{{"name", "ai_think"}, {"text", "c"}}, Json::object());
    ASSERT_TRUE(wait_finished());
    const auto requests = operation_requests("think-with-sheet");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Json::parse(requests[0].body)["param"], (Json{{"from", "operation"}}));
    // A retry without a chat index sends the key with null; it is not left out.
    EXPECT_EQ(Json::parse(requests[1].body)["param"],
              (Json{{"text_retry_times", 2}, {"chat_index", nullptr}}));
    // Still empty after two requests with parameters, so the default object was not altered by
    // them.
    EXPECT_EQ(Json::parse(requests[2].body)["param"], Json::object());
}

// The request id matches no stored analysis, so a dialog tells the user and no file is written.
TEST_F(DispatcherTest, ReportWithoutStoredAnalysisSaysSoInsteadOfWritingNothing)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    window->answer_next({false, std::nullopt});
    const Json result = run(Json{{"name", "save_report"},
                                 {"params",
                                  {{"request_id", "unknown"},
                                   {"file_type", "pdf"},
                                   {"file_path", dir.filePath(QStringLiteral("r.pdf")).toStdString()}}}});
    // The operation still counts as carried out and has its usual text; the missing data is told
    // in the dialog alone.
    EXPECT_EQ(result["message"], "操作 Generate Report 已执行");
    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_TRUE(window->dialogs[0].message.startsWith(AppErrors::DB::NO_DATA_FOUND.detail().message));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("r.pdf"))));
}

} // namespace orv::test
