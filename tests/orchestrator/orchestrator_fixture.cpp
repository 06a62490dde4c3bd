#include "orchestrator/orchestrator_fixture.h"

#include "support/gui_test_base.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/excel_win/win_backend.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace orv::test
{

namespace
{

// The operations start out empty, so a test gets only the operation answers it sets through
// script_operations().
Json strict_script()
{
    Json script = alice_script();
    script["operations"] = Json::object();
    return script;
}

} // namespace

ChatWindowDouble::ChatWindowDouble(OperationHandler& handler) : handler_(handler)
{
    // The bubbles the orchestrator announces, as the chat window draws them;
    // the user's own words are not among the recorded messages.
    drawing_ = QObject::connect(&handler_, &OperationHandler::chat_entry_added, &handler_,
                                [this](int, const ChatMessage& message) {
                                    // The call below names PortDouble explicitly to bypass the
                                    // override in this class. The override would send the message
                                    // to the handler again, which would announce it again without
                                    // end.
                                    if (message.sender != QLatin1String("user"))
                                        PortDouble::add_chat_message(message);
                                });
}

ChatWindowDouble::~ChatWindowDouble()
{
    // The lambda captures this, but the connection's context is the handler. Qt would therefore
    // not drop it when only the window is destroyed.
    QObject::disconnect(drawing_);
}

// Nothing is recorded here. The handler takes the message, and recording happens when
// chat_entry_added comes back.
void ChatWindowDouble::add_chat_message(const ChatMessage& message)
{
    handler_.add_chat_message(message);
}

void ChatWindowDouble::add_user_message(const QString& text)
{
    handler_.add_user_message(text, QStringLiteral("action"));
}

void OrchestratorTest::SetUp()
{
    // A fatal failure in the base only returns from the base's SetUp; the macro makes this one
    // stop too.
    ASSERT_NO_FATAL_FAILURE(EngineTest::SetUp());
    // Tokens of one test's stand-in mean nothing to the next one's.
    TOKEN_FILE = dir.filePath(QStringLiteral("token.json"));
    standin = std::make_unique<ServiceStandin>(strict_script());
    standin->start();
    Json tree = Json::object();
    tree["service"] = standin_service(*standin, {{"paths", Json::object()}});
    tree["app"]["profile"] = {{"username", "alice"},
                              {"password", "Alice-S3cret-9"},
                              {"email", "alice@example.test"},
                              {"phone", "13800000000"},
                              {"lang", "en"},
                              {"region", "GB"},
                              {"avatar", "user_cat.png"}};
    tree["excel"]["history"] = {{"max_undo", 3}, {"max_history", 10}};
    use_config(tree);

    // Set anew for each test, because the back end is static and a test may have cleared it.
    OperationHandler::set_backend(std::make_shared<WinBackend>());
    handler = std::make_unique<OperationHandler>();
    window = std::make_unique<ChatWindowDouble>(*handler);
    // The window needs the handler at construction, so the link back can only be set afterwards.
    handler->set_parent(window.get());
}

void OrchestratorTest::TearDown()
{
    // Pool tasks get up to 30 seconds to end; processEvents() then delivers what they queued to
    // this thread.
    QThreadPool::globalInstance()->waitForDone(30000);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->calls_off_gui_thread, 0);
    // If a test queues two answers and only one question is asked, one is left and the test fails.
    EXPECT_EQ(window->pending_answers(), 0u) << "answers were queued for questions never asked";
    // A test that never loaded has no ExcelHandler. Otherwise the workbook is closed here, as the
    // engine is shared by the whole executable and would keep it open.
    if (handler && handler->get_excel_handler())
        handler->get_excel_handler()->close(true);
    handler.reset();
    EngineTest::TearDown();
    standin->stop();
}

// Replaces all operation answers at once and keeps the rest of the script, such as the accounts.
void OrchestratorTest::script_operations(const Json& operations)
{
    Json script = standin->script();
    script["operations"] = operations;
    standin->set_script(script);
}

QString OrchestratorTest::load(const QString& workbook)
{
    const QString target = copyOf(workbook);
    handler->load_excel(target);
    return target;
}

bool OrchestratorTest::wait_until(const std::function<bool()>& done, int timeout_ms)
{
    // The qualified name is required: plain wait_until would find this member and recurse.
    return orv::test::wait_until(done, timeout_ms);
}

bool OrchestratorTest::wait_finished(int timeout_ms)
{
    // Let queued answers in before the flag is read, as the main window's
    // first poll tick comes after the dispatch returned.
    QCoreApplication::processEvents();
    return wait_until([this] { return handler->is_task_finished(); }, timeout_ms);
}

// The record is read right after the dispatch, so this suits only operations that finish within
// it.
void OrchestratorTest::step(const char* name)
{
    handler->perform_operation(Json{{"name", name}});
    const Json& record = handler->get_ops_history().history().back();
    EXPECT_EQ(record["status"], "success") << name << ": " << record.dump();
}

void OrchestratorTest::trigger(const QString& name, const QString& text, Json kwargs)
{
    // The user's words enter the chat before the dispatch, as when sending from the window. Other
    // keys in kwargs are kept, but user_input is overwritten.
    window->add_user_message(text);
    kwargs["user_input"] = text.toStdString();
    handler->perform_operation(Json{{"name", name.toStdString()}, {"text", text.toStdString()}}, kwargs);
}

std::vector<RecordedRequest> OrchestratorTest::operation_requests(const std::string& method) const
{
    std::vector<RecordedRequest> found;
    for (const auto& request : standin->requests()) {
        if (request.body.empty())
            continue;
        // With exceptions turned off, a body that is not JSON gives a discarded value, which fails
        // is_object() and is skipped.
        const Json body = Json::parse(request.body, nullptr, false);
        if (body.is_object() && body.value("method", std::string()) == method)
            found.push_back(request);
    }
    return found;
}

std::vector<RecordedRequest> OrchestratorTest::feedback_requests() const
{
    std::vector<RecordedRequest> found;
    for (const auto& request : standin->requests())
        if (request.path.find("feedback") != std::string::npos)
            found.push_back(request);
    return found;
}

// Needs a loaded workbook, since the handler has no ExcelHandler before the first load.
std::vector<std::vector<QVariant>> OrchestratorTest::sheet_values(const QString& sheet) const
{
    return handler->get_excel_handler()->workbook().worksheets().item(sheet).usedRange().values();
}

QStringList OrchestratorTest::sheet_names() const
{
    return handler->get_excel_handler()->workbook().worksheets().names();
}

} // namespace orv::test
