// A worker's job from the request to the result its caller is told, on this
// process's engine against the service stand-in: each kind of answer, and the
// requests that must fail before anything runs.
#include "platform/service/service_standin.h"
#include "app_config/json.h"

namespace orv::test
{
using orv::Json;
}

#include "support/engine_environment.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"
#include "support/suite_environment.h"

#include "app_config/config_store.h"
#include "controller/excel_win/win_backend.h"
#include "controller/window_ops/operation_handler.h"
#include "tool/headless/task_job.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

struct JobCase {
    const char* name;
    // Applied with update(), which replaces whole top-level keys: {"data", {...}} takes the place
    // of the full data object and is not merged into it.
    Json job_changes;         // replaces fields of the plain action job
    // Empty for the rows that must fail before the service is asked, so no operation is scripted
    // for them.
    Json answers;             // the stand-in's answers, by method
    std::string status;       // the result's
    std::string message_type; // the result's
    // An empty string matches any message, since find("") gives 0 and not npos; rows that leave
    // the wording open use that.
    std::string message_part; // a text the message holds
    bool file_updated;
};

// Wraps a result in the envelope of a successful answer. The ServiceFailure row writes its
// envelope by hand, because its status is not success.
Json service_answer(const Json& result)
{
    return Json{{"status", "success"}, {"result", result}};
}

// The function's name must stay equal to function_name in the CodesAnswer row. It changes a cell
// as well as returning its status and message, so that run has a workbook change to report.
const char* const TOTAL_MACRO = R"(Function OrvTotal() As Variant
    ActiveSheet.Range("E1").Value = "Total sales"
    OrvTotal = Array("success", "Total written")
End Function
)";

class JobRoad : public EngineTest, public ::testing::WithParamInterface<JobCase>
{
  protected:
    // One stand-in for the suite: the service client keeps the address it
    // first read.
    static void SetUpTestSuite()
    {
        standin = std::make_unique<ServiceStandin>(alice_script());
        standin->start();
    }
    static void TearDownTestSuite()
    {
        standin->stop();
        standin.reset();
    }
    void SetUp() override
    {
        EngineTest::SetUp();
        // Built from an empty object and put in as a whole, so a row sees no setting left by an
        // earlier one.
        Json tree = Json::object();
        tree["service"] = standin_service(*standin, {{"paths", Json::object()}, {"timeout", 60}});
        tree["app"]["profile"] = {{"username", "alice"},
                                  {"password", ALICE_PASSWORD},
                                  {"email", ALICE_EMAIL},
                                  {"lang", "en"},
                                  {"region", "GB"}};
        tree["excel"]["history"] = {{"max_undo", 3}, {"max_history", 10}};
        replace_config(tree);
        OperationHandler::set_backend(std::make_shared<WinBackend>());
    }
    Json plain_job() const
    {
        // A job that is complete by itself, so a row names only what differs. The test calls
        // run_job and notify_message directly and sets up no listener at the notify address.
        return Json{{"task_id", "t1"},
                    {"nonce", "n1"},
                    {"method", "action-with-sheet"},
                    {"text", "Write the total"},
                    {"data", {{"active_sheet", ""}}},
                    {"param", {{"file_uuid", "f1"}}},
                    {"file_path", copyOf(QStringLiteral("orch_WeeklySales.xlsx")).toStdString()},
                    {"result_path", path(QStringLiteral("result.xlsx")).toStdString()},
                    {"notify_url", "http://127.0.0.1:1/notify"},
                    {"timeout_ms", 120000}};
    }

    // Shared by all rows, so a script set by one row stays until the next row sets its own.
    static inline std::unique_ptr<ServiceStandin> standin;
};

TEST_P(JobRoad, EndsInTheResultItsCallerIsTold)
{
    const JobCase& c = GetParam();
    // Only "operations" is replaced; the rest of the script made by alice_script() is carried
    // over. It has to be in place before run_job, which may ask the service.
    Json doc = standin->script();
    doc["operations"] = c.answers;
    standin->set_script(doc);
    Json job = plain_job();
    job.update(c.job_changes);

    const Json result = headless::run_job(job);
    EXPECT_EQ(result["status"], c.status) << result.dump();
    // The code follows the status alone. In the ServiceFailure row the service answers code 3001,
    // yet the result's code is 99.
    EXPECT_EQ(result["code"], c.status == "success" ? 0 : 99);
    EXPECT_EQ(result["message_type"], c.message_type) << result.dump();
    // get<std::string>() throws on anything but a string, so a failed job too must carry a message
    // of that type.
    EXPECT_NE(result["message"].get<std::string>().find(c.message_part), std::string::npos) << result.dump();
    EXPECT_EQ(result["file_updated"], c.file_updated);
    if (c.file_updated) {
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("result.xlsx"))));
    }

    // The message is built from both the job and the result: the nonce is the job's "n1", the
    // status the result's. The job holds a file_path, so its absence here shows that it is not
    // passed on.
    const Json told = headless::notify_message(job, result);
    EXPECT_EQ(told["nonce"], "n1");
    EXPECT_EQ(told["status"], c.status);
    EXPECT_FALSE(told.contains("file_path")) << "the front trusts no path from a worker";
}

// The generator turns each row's name into the end of the test's name, as in
// Answers/JobRoad.EndsInTheResultItsCallerIsTold/ThinkAnswer, so names must be unique and hold
// only letters, digits and underscores. Only CodesAnswer expects a changed file.
INSTANTIATE_TEST_SUITE_P(
    Answers, JobRoad,
    ::testing::Values(
        JobCase{"ThinkAnswer",
                {{"method", "think-with-sheet"}},
                {{"think-with-sheet", Json::array({service_answer({{"response", "Week 10 sold most."}})})}},
                "success",
                "message",
                "Week 10 sold most.",
                false},
        JobCase{"CodesAnswer",
                Json::object(),
                {{"action-with-sheet", Json::array({service_answer({{"type", "codes"},
                                                                    {"codes", TOTAL_MACRO},
                                                                    {"function_name", "OrvTotal"},
                                                                    {"message", "Total written"}})})}},
                "success",
                "codes",
                "Total written",
                true},
        JobCase{"MessageAnswer",
                Json::object(),
                {{"action-with-sheet",
                  Json::array({service_answer({{"type", "message"}, {"message", "Which column?"}})})}},
                "success",
                "message",
                "Which column?",
                false},
        JobCase{"ServiceFailure",
                Json::object(),
                {{"action-with-sheet",
                  Json::array({Json{{"status", "failure"}, {"code", 3001}, {"message", "busy"}}})}},
                "failure",
                "",
                "",
                false},
        JobCase{"MissingSheet",
                {{"data", {{"active_sheet", "No such sheet"}}}},
                Json::object(),
                "failure",
                "",
                "",
                false},
        JobCase{"DataNotAnObject",
                {{"data", Json::array({"Sheet1"})}},
                Json::object(),
                "failure",
                "",
                "data is not a JSON object",
                false},
        JobCase{"UnknownMethod",
                {{"method", "delete-everything"}},
                Json::object(),
                "failure",
                "",
                "unknown method",
                false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
