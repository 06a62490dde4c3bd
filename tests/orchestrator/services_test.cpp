// The orchestrator's service roads outside the operations: the network status
// check through the progress relay, the like and dislike feedback, the
// bounded answer history of the client, and the chat's window_ops links.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/llm_ops.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"

#include <QFile>
#include <QUrl>

namespace orv::test
{

class ServicesTest : public OrchestratorTest
{
  protected:
    void point_service_at(const std::string& url, const std::string& internet)
    {
        Json tree = config_snapshot();
        tree["service"]["url"] = url;
        tree["service"]["internet_url"] = internet;
        replace_config(tree);
        SERVICE_URL = QString();
        llm_ops::load();
    }

    std::string field(const RecordedRequest& request, const std::string& name) const
    {
        const auto* part = request.part(name);
        return part ? part->content : request.param(name);
    }
};

TEST_F(ServicesTest, ReachableServiceReportsConnectedAndNothingElse)
{
    handler->check_network_status();
    ASSERT_TRUE(wait_until([this] { return window->progress.size() >= 2; }));
    EXPECT_EQ(window->progress[0].message, Messages::get_message(QStringLiteral("status_connecting")));
    EXPECT_EQ(window->progress[0].percent, 80);
    EXPECT_EQ(window->progress[0].estimate, 2000);
    EXPECT_EQ(window->progress[1].message, Messages::get_message(QStringLiteral("status_connected")));
    EXPECT_EQ(window->progress[1].percent, 100);
    EXPECT_EQ(window->progress[1].estimate, 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->messages.empty());
    EXPECT_TRUE(handler->is_task_finished());
}

TEST_F(ServicesTest, UnreachableServiceExplainsWithHelpAndRetryLinks)
{
    // The service is gone but the public site answers: the catalogue line leads.
    point_service_at("http://127.0.0.1:9/", standin->base_url() + "captcha");
    handler->check_network_status();
    ASSERT_TRUE(wait_until([this] { return !window->messages.empty(); }));
    EXPECT_EQ(window->progress.back().message,
              Messages::get_message(QStringLiteral("status_connection_failed")));
    EXPECT_EQ(window->progress.back().estimate, 3000);
    const QString text = window->messages[0].message;
    EXPECT_TRUE(
        text.startsWith(AppErrors::Sys::SERVER_CONNECT_ERROR.detail().message + QStringLiteral("\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"file:")) &&
                text.contains(QStringLiteral("network.html")));
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"vesk://window_ops/check_network_status\"")));
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});

    // No network at all: no catalogue line; the retry link runs a whole new check.
    point_service_at("http://127.0.0.1:9/", "http://127.0.0.1:9/");
    window->messages.clear();
    window->progress.clear();
    handler->handle_window_ops_link(QUrl(QStringLiteral("vesk://window_ops/check_network_status")));
    EXPECT_EQ(window->progress.at(0).message, Messages::get_message(QStringLiteral("status_connecting")));
    ASSERT_TRUE(wait_until([this] { return !window->messages.empty(); }));
    const QString bare = window->messages[0].message;
    EXPECT_FALSE(bare.contains(QLatin1Char('\n'))) << bare.toStdString();
    EXPECT_TRUE(bare.contains(QStringLiteral("href=\"vesk://window_ops/check_network_status\"")));
}

TEST_F(ServicesTest, LikeAndDislikeSendTheirStatusCodes)
{
    handler->handle_feedback(QStringLiteral("rid-like"), QStringLiteral("Good answer"), {}, true);
    handler->handle_feedback(QStringLiteral("rid-dislike"), QStringLiteral("Bad answer"));
    handler->handle_feedback(QStringLiteral("rid-two"), QStringLiteral("Other"), QStringLiteral("think"),
                             false, 2);
    ASSERT_TRUE(wait_until([this] { return feedback_requests().size() == 3; }));
    std::map<std::string, RecordedRequest> by_id;
    for (const auto& request : feedback_requests())
        by_id[field(request, "request_id")] = request;
    EXPECT_EQ(field(by_id.at("rid-like"), "status"), "1");
    EXPECT_EQ(Json::parse(field(by_id.at("rid-like"), "run_result")),
              (Json{{"type", ""}, {"status", 0}, {"message", "Good answer"}}));
    EXPECT_EQ(field(by_id.at("rid-like"), "feedback"), "Good answer");
    EXPECT_EQ(field(by_id.at("rid-dislike"), "status"), "-1");
    EXPECT_EQ(field(by_id.at("rid-two"), "status"), "2");
    EXPECT_EQ(Json::parse(field(by_id.at("rid-two"), "run_result"))["status"], 2);
    EXPECT_EQ(Json::parse(field(by_id.at("rid-two"), "run_result"))["type"], "think");
}

TEST_F(ServicesTest, AnswerHistoryKeepsTheNewestAnswersOnly)
{
    Json answers = Json::array();
    for (int i = 0; i < 205; ++i)
        answers.push_back(
            Json{{"status", "success"}, {"request_id", "r" + std::to_string(i)}, {"result", {{"n", i}}}});
    script_operations({{"analyze-sheet", answers}});
    for (int i = 0; i < 205; ++i)
        llm_ops::call_service(QStringLiteral("analyze-sheet"), QStringLiteral("x"));
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r0")), Json::object());
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r4")), Json::object());
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r5"))["result"]["n"], 5);
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r204"))["result"]["n"], 204);
}

TEST_F(ServicesTest, StyledCopyLinksMustNameAFileInTheTemporaryFolder)
{
    const QString inside = QDir(TMP_FOLDER).filePath(QStringLiteral("styled.xlsx"));
    QFile file(inside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString outside = dir.filePath(QStringLiteral("elsewhere.xlsx"));
    QFile other(outside);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    const ErrorDetail refused = AppErrors::Sys::FILE_HANDLE_ERROR.detail();
    for (const QString& path : {outside, TMP_FOLDER + QStringLiteral("/../") + QFileInfo(outside).fileName(),
                                QStringLiteral("/etc/passwd"), QString()}) {
        window->messages.clear();
        QUrl link(QStringLiteral("vesk://window_ops/apply_beautify_sheet_bg"));
        link.setQuery(QStringLiteral("temp_file=") + QString::fromUtf8(QUrl::toPercentEncoding(path)));
        handler->handle_window_ops_link(link);
        ASSERT_EQ(window->messages.size(), 1u) << path.toStdString();
        EXPECT_TRUE(window->messages[0].message.startsWith(refused.message)) << path.toStdString();
    }
    // A styled copy of our own passes the check (the styling itself is not available yet).
    window->messages.clear();
    QUrl link(QStringLiteral("vesk://window_ops/apply_beautify_sheet_bg"));
    link.setQuery(QStringLiteral("temp_file=") + QString::fromUtf8(QUrl::toPercentEncoding(inside)));
    handler->handle_window_ops_link(link);
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_FALSE(window->messages[0].message.startsWith(refused.message));
}

} // namespace orv::test
